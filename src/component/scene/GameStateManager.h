#pragma once

#include <functional>
#include <map>

#include "component/SingletonT.h"

namespace engine {
class Scene;
}

namespace cc {

/// Switches scenes by number. The game registers a creator for each of its states and then only names the state.
class GameStateManager : public SingletonT<GameStateManager> {
public:
    using Creator = std::function<engine::Scene*()>;
    /// Is given the new scene, and returns the one to show in its place.
    using Transition = std::function<engine::Scene*(engine::Scene*)>;

    /// Replaces an earlier creator of that state.
    void regiterGameState(int state, Creator creator);

    /// False, and nothing changes, if the state has no creator or the creator makes no scene. `runWith` marks the
    /// very first scene, which has no transition.
    bool setGameState(int state, bool runWith = false, const Transition& transition = {});

private:
    std::map<int, Creator> creators_;
};

}  // namespace cc
