#include "component/scene/GameStateManager.h"

#include "engine/scene/Director.h"

namespace cc {

void GameStateManager::regiterGameState(int state, Creator creator) {
    creators_[state] = std::move(creator);
}

bool GameStateManager::setGameState(int state, bool runWith, const Transition& transition) {
    const auto found = creators_.find(state);
    if (found == creators_.end() || !found->second) return false;
    auto* scene = Creator(found->second)();
    if (!scene) return false;

    auto* wrapped = transition && !runWith ? transition(scene) : nullptr;
    engine::Director::instance().replaceScene(wrapped ? wrapped : scene);
    return true;
}

}  // namespace cc
