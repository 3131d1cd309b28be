#pragma once

#include <functional>

#include "component/SingletonT.h"

namespace zun {

/// The game's screens. Each is a scene, made anew whenever it is entered.
enum class GameState { Title = 2, Map = 3, Level = 4, Loading = 5 };

enum class WithCurtain { No, Yes };

/// How a form leaves for another screen without knowing the scenes, which are built on top of it.
/// Start-up connects it; until then it leads nowhere.
class SceneSwitch : public cc::SingletonT<SceneSwitch> {
public:
    std::function<void(GameState, WithCurtain)> onSwitch;
};

/// The curtain takes all input at once, and the scene changes when it has closed.
/// For the level, set `GameData::levelId` first.
inline void enterToNextScene(GameState state, WithCurtain curtain = WithCurtain::Yes) {
    if (const auto& onSwitch = SceneSwitch::instance().onSwitch) onSwitch(state, curtain);
}

}  // namespace zun
