/*
 * Gives each scene its main form by name, once the base init has succeeded. The title, map and
 * level scenes go through one helper, which also adds touch particles and a back key handler; the
 * loading scene has just its form and a timer.
 */
#include "app/scenes/Scenes.h"

#include "app/scenes/BackKey.h"
#include "app/scenes/Curtain.h"
#include "common/Tools.h"
#include "component/ui/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/input/Listener.h"
#include "player/GameData.h"

namespace zun {
namespace {

constexpr float kLoadingSeconds = 1;

void showMainForm(engine::Node& scene, const char* form) {
    // The UI system is given this scene before the form is run in it.
    cc::UIManager::instance().initUISystem(&scene);
    cc::UIManager::instance().runWithFormByName(form);
}

void furnish(engine::Node& scene, const char* mainForm, void (*onBackKey)()) {
    Tools::addScreenTouchParticle(scene);
    showMainForm(scene, mainForm);

    auto* keys = engine::make<engine::KeyListener>();
    keys->onReleased = [onBackKey](const engine::KeyEvent& event) {
        if (event.key == engine::Key::Back) onBackKey();
    };
    scene.addListener(keys);
}

}  // namespace

bool CoverScene::init() {
    if (!BaseScene::init()) return false;
    furnish(*this, "cover", backKey::onTitle);
    return true;
}

bool MainScene::init() {
    if (!BaseScene::init()) return false;
    furnish(*this, "map", backKey::onMap);
    GameData::instance().isSwitchRunning = false;
    return true;
}

void MainScene::onEnter() {
    BaseScene::onEnter();
    // The map opens the curtain only if it is flagged as shown; a level does so on every entry.
    if (GameData::instance().isCurtainShown) Curtain::open(*this);
}

bool GameScene::init() {
    if (!BaseScene::init()) return false;
    furnish(*this, "battleui", backKey::inLevel);
    GameData::instance().isSwitchRunning = false;
    return true;
}

void GameScene::onEnter() {
    BaseScene::onEnter();
    Curtain::open(*this);
}

bool LoadingScene::init() {
    if (!BaseScene::init()) return false;
    showMainForm(*this, "loading_2");
    runAction(engine::act::after(kLoadingSeconds, [this] {
        // Read when the time is up, so it may be set after init. Left empty, nothing is called.
        if (onFinished) onFinished();
    }));
    return true;
}

}  // namespace zun
