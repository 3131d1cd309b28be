#pragma once

#include <functional>

#include "common/LevelCatalogue.h"
#include "component/SingletonT.h"

namespace zun {

/// How an offer's dialog leads on to a level without knowing the level-start form, which is built on top of it.
/// The form registry connects it; until then it leads nowhere.
class LevelStartDoor : public cc::SingletonT<LevelStartDoor> {
public:
    std::function<void(int level)> onOpen;
};

/// As a tap on that level's button of the map does.
inline void openLevelStart(int level) {
    if (const auto& onOpen = LevelStartDoor::instance().onOpen) onOpen(level);
}

/// For the offers that lead on to the player's top level. A save from a game with more levels leads to the last.
inline void openLevelStartOfTopLevel(int topLevel) {
    openLevelStart(LevelCatalogue::instance().nearest(topLevel));
}

}  // namespace zun
