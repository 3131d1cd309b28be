#include "app/startup/PreloadScene.h"

#include "app/RuntimeConfigManager.h"
#include "app/startup/ProfileStartup.h"
#include "common/LevelCatalogue.h"
#include "common/tables/RunDataManager.h"
#include "component/actions/KivoActionCreater.h"
#include "component/actions/KivoActionDataManager.h"
#include "component/editorData/EditorDataManager.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/particles/ParticleDataManager.h"
#include "component/resources/ResourceManager.h"
#include "component/scene/GameStateManager.h"
#include "component/scene/SceneCommonDataManager.h"
#include "component/sound/SoundManager.h"
#include "component/teach/TeachDataManager.h"
#include "component/ui/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/io/FileSystem.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/render/SpriteFrameCache.h"

namespace zun {
namespace {

constexpr float kBlackSeconds = 0.5f;
constexpr int kStartsOfOneSoundPerTick = 2;

constexpr const char* kSpriteSheets[] = {
    "plist/bubbles.plist", "plist/targets.plist", "plist/imgs.plist", "plist/floor.plist",
    "plist/paved.plist",   "plist/zombie.plist",  "plist/flag.plist", "plist/avatar.plist",
};

void loadEditorData() {
    cc::EditorDataManager::instance().initGameDataWithFile("gamedata.bin");
    cc::EditorDataManager::instance().initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin");
    cc::ParticleDataManager::instance().initWithFile("Scene/flyer.bin");
    cc::SceneCommonDataManager::instance().initWithFile("Scene/scene.config");
    cc::SoundManager::instance().initWithFile("Scene/music.bin");
    cc::ExtendParticleDataManager::instance().initWithFile("ParticleEx/particle.bin");
}

/// Each effect is decoded ahead, so that none is read from disk the first time it plays. They are short: all of
/// them take a few hundredths of a second.
void loadSounds() {
    cc::SoundManager::instance().preloadAllEditorSound();
}

void loadTables() {
    RunDataManager::instance().initDatas();
}

void loadLayouts() {
    cc::UIManager::instance().initUIDataWithFile("UI/uiform.bin");
    cc::UIManager::instance().initUIControlDataWithFile("UI/uicontrol.bin");
}

void loadTutorials() {
    cc::TeachDataManager::instance().initWithFile("teachData.bin");
    RuntimeConfigManager::registerTeachType();
}

void fillRegistries() {
    RuntimeConfigManager::registerUI();
    RuntimeConfigManager::registerScenes();
}

void loadActions() {
    cc::KivoActionDataManager::instance().initWithFile("gameaction.bin");
    cc::KivoActionCreater::instance().init();
}

/// A sheet that no picture asks to be on is not built. A picture that is missing is reported when it is wanted.
void loadSpriteSheets() {
    for (const char* sheet : kSpriteSheets) {
        if (engine::FileSystem::instance().read(sheet))
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
}

void loadCatalogues() {
    ResourceManager::instance().loadResourceConfig(PreloadScene::kPreloadList);
    LevelCatalogue::instance().load();
}

void openTitle() {
    cc::GameStateManager::instance().setGameState(static_cast<int>(GameState::Title));
}

/// The first update after the black half second does nothing: the first step comes a frame later.
void waitAFrame() {}

/// One step a tick. Each may use what those before it have read.
constexpr void (*kSteps[])() = {
    waitAFrame,  loadEditorData,   loadTables,     loadLayouts, loadTutorials, fillRegistries, loadSounds,
    loadActions, loadSpriteSheets, loadCatalogues, loadProfile, recountStars,  openTitle,
};

}  // namespace

bool PreloadScene::init() {
    if (!BaseScene::init()) return false;
    addChild(engine::ColorLayer::create({0, 0, 0, engine::kOpaque}));
    runAction(engine::act::after(kBlackSeconds, [this] { scheduleUpdate(); }));

    cc::SoundManager::instance().setAudioCountLimited(true);
    cc::SoundManager::instance().setAudioCountPerFrame(kStartsOfOneSoundPerTick);
    return true;
}

void PreloadScene::update(float) {
    if (nextStep_ < std::size(kSteps)) kSteps[nextStep_++]();
}

}  // namespace zun
