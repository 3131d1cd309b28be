/*
 * Follows the change from one scene to the next, with the curtain that covers it and without. A
 * test asks for a scene with enterToNextScene, lets the game tick, and then looks at the type of
 * the running scene and at whether a curtain is opening on it.
 */
#include "app/scenes/Curtain.h"
#include "app/scenes/Scenes.h"
#include "common/SceneSwitch.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Director.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "support/files/Paths.h"
#include "support/journey/Journey.h"

namespace {

using namespace zun;
using testing::ElementsAre;

engine::Scene& scene() {
    return *engine::Director::instance().getRunningScene();
}

// Asks for the type of the running scene; without arguments, it can be handed to until as a
// condition.
template <class Scene>
bool isIn() {
    return dynamic_cast<Scene*>(&scene()) != nullptr;
}

using SceneSwitching = support::Journey;

TEST_F(SceneSwitching, TheCurtainTakesAllInputAndOpensOnTheNextScene) {
    game().open("game_teach");
    game().until("game_teach");
    enterToNextScene(GameState::Map);
    // The curtain is already closing, so the tap must not reach the dialog, which is still open
    // twenty ticks later.
    game().tap("game_teach", "bt1");
    game().wait(20);
    EXPECT_THAT(game().forms(), ElementsAre("cover", "game_teach"));
    EXPECT_TRUE(GameData::instance().isSwitchRunning);

    game().until(isIn<MainScene>, "the map");
    EXPECT_FALSE(GameData::instance().isSwitchRunning);
    EXPECT_TRUE(Curtain::isOpeningOn(scene()));
    game().wait(60);
    EXPECT_FALSE(Curtain::isOpeningOn(scene()));
}

TEST_F(SceneSwitching, WithoutTheCurtainOnlyALevelOpensOne) {
    game().goToMap();
    EXPECT_TRUE(isIn<MainScene>());
    EXPECT_FALSE(Curtain::isOpeningOn(scene()));
    game().play(1);
    EXPECT_TRUE(Curtain::isOpeningOn(scene()));
}

TEST_F(SceneSwitching, TheFirstOfTwoRequestsWins) {
    start();
    enterToNextScene(GameState::Map);
    enterToNextScene(GameState::Level);
    // Time enough for the first change to finish and for a second one to show, if it had been
    // kept.
    game().wait(120);
    EXPECT_TRUE(isIn<MainScene>());
}

TEST_F(SceneSwitching, ALevelThatCannotBePlayedLeadsToTheMapAndCostsNoLife) {
    start();
    // No level has this number, so the request for a level ends on the map with the lives still
    // full.
    GameData::instance().levelId = 9999;
    enterToNextScene(GameState::Level);
    game().until(isIn<MainScene>, "the map");
    EXPECT_EQ(UserManager::instance().lives(), kFullLives);
}

TEST(MissingCurtain, TheSceneChangesWithoutIt) {
    const support::TempDir home;
    // Drives the game without the fixture, so that the reader below is in place before the title
    // appears.
    drive::Driver game({.game = {.home = home.path(), .content = support::buildPath("content")}});
    auto& files = engine::FileSystem::instance();
    // Reports the curtain's files as missing and reads the others as usual.
    files.setReader([&files](const std::string& path) {
        return path.find("loading_main") == std::string::npos ? files.readStored(path) : std::nullopt;
    });
    game.until("cover");

    enterToNextScene(GameState::Map);
    // With no curtain to wait for, one tick is enough to change the scene.
    game.wait(1);
    EXPECT_TRUE(isIn<MainScene>());
    EXPECT_FALSE(Curtain::isOpeningOn(scene()));
}

}  // namespace
