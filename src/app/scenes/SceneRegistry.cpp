/*
 * Registers a factory for each game state and carries out requests to change scene. A request
 * passes through switchScene, which may close the curtain first, and then enter, which picks the
 * final state. The level is checked in enter, so it is the level set when the curtain has closed
 * that counts.
 */
#include "app/RuntimeConfigManager.h"
#include "app/scenes/Curtain.h"
#include "app/scenes/Scenes.h"
#include "common/LevelCatalogue.h"
#include "component/scene/GameStateManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "player/GameData.h"

namespace zun {
namespace {

template <class Scene>
void registerScene(GameState state) {
    cc::GameStateManager::instance().regiterGameState(static_cast<int>(state), [] { return Scene::create(); });
}

void enter(GameState state) {
    const int level = GameData::instance().levelId;
    // An unplayable level leads to the map instead of a level scene; other states skip the test.
    if (state == GameState::Level && !LevelCatalogue::instance().isPlayable(level)) {
        engine::logWarning("level {} can't be played", level);
        state = GameState::Map;
    }
    cc::GameStateManager::instance().setGameState(static_cast<int>(state));
}

void switchScene(GameState state, WithCurtain curtain) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // The first request wins: a second curtain would build a second scene, and a level would cost two lives.
    if (scene && Curtain::isClosingOn(*scene)) return;

    auto& game = GameData::instance();
    game.isSwitchRunning = true;
    game.isCurtainShown = curtain == WithCurtain::Yes;
    // The state is captured by value because this runs after switchScene has returned, unless the
    // curtain has no skeleton.
    if (scene && game.isCurtainShown) return Curtain::close(*scene, [state] { enter(state); });
    enter(state);
}

}  // namespace

void RuntimeConfigManager::registerScenes() {
    registerScene<CoverScene>(GameState::Title);
    registerScene<MainScene>(GameState::Map);
    registerScene<GameScene>(GameState::Level);
    registerScene<LoadingScene>(GameState::Loading);
    SceneSwitch::instance().onSwitch = switchScene;
}

}  // namespace zun
