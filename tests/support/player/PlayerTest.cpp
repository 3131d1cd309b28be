/*
 * Powers the game on, launches it, restarts it and shuts it down for a test. The constructor fixes
 * the time zone and then powers on: the clock, the content root, the home folder and the saved
 * values, in that order. launch comes later and reads the tables before the player's data.
 * restartAfter and pass both work out their target time before anything ticks.
 */
#include "support/player/PlayerTest.h"

#include <cstdlib>
#include <ctime>

#include "common/Time.h"
#include "common/tables/RunDataManager.h"
#include "component/editorData/EditorDataManager.h"
#include "component/ui/UIManager.h"
#include "engine/base/Clock.h"
#include "engine/io/FileSystem.h"
#include "engine/io/SavedValues.h"
#include "engine/scene/Director.h"
#include "player/GameData.h"
#include "player/offers/RegisterAllManager.h"
#include "player/profile/DailyRules.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "player/segmentation/UserTagManager.h"
#include "support/files/Paths.h"

namespace support {

PlayerTest::PlayerTest() {
    if (const char* zone = std::getenv("TZ")) realTimeZone_ = zone;
    setTimeZone("UTC0");
    powerOn(kNoon);
}

PlayerTest::~PlayerTest() {
    // While the home folder is still there.
    engine::shutDown();
    // A TZ that was unset is passed on as null, which removes the variable again; one that was set
    // but empty is put back as empty.
    setTimeZone(realTimeZone_ ? realTimeZone_->c_str() : nullptr);
}

void PlayerTest::powerOn(int time) {
    engine::Clock::instance().set(time);
    engine::FileSystem::instance().setContentRoot(buildPath("content"));
    EXPECT_TRUE(engine::FileSystem::instance().setHome(home_.path()));
    EXPECT_EQ(engine::SavedValues::instance().open(home_.path()), engine::SavedValues::OpenResult::Opened);
}

void PlayerTest::launch() {
    loadTables();
    loadPlayer();
}

void PlayerTest::loadTables() {
    cc::EditorDataManager::instance().initGameDataWithFile("gamedata.bin");
    zun::RunDataManager::instance().initDatas();
}

void PlayerTest::loadPlayer() {
    user().load();
    UserTagManager::instance().load();
    GameData::instance().loadAll();
    RegisterAllManager::loadAllManager();
    daily::initDay();
    daily::initSign();
    UserEnergyRecoverManager::instance().startCheckEnergy();
}

void PlayerTest::restartAfter(int seconds) {
    const int time = unixNow() + seconds;
    tick();  // Commits the saved values.
    engine::shutDown();

    engine::Director::instance().replaceScene(engine::Scene::create());
    powerOn(time);
    launch();
}

void PlayerTest::pass(int seconds) {
    constexpr float kSlowestTimerAndMore = 0.15f;
    const int time = unixNow() + seconds;
    engine::Clock::instance().set(time);
    tickSeconds(kSlowestTimerAndMore);
    // Ticking may carry the clock past the target, so it is set once more: after pass(60) it
    // stands 60 seconds on.
    engine::Clock::instance().set(time);
}

void PlayerTest::setTimeZone(const char* zone) {
    if (zone) {
        setenv("TZ", zone, 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

const int& PlayerTest::listenTo(const char* event) {
    // A map's entries stay where they are when others are added, so the listener and the caller
    // can both keep this reference. Listening to the same event again sets its count back to 0.
    int& count = heard_[event] = 0;
    cc::UIManager::instance().registerUIRefreshFunctionWithName(event, nullptr, [&count] { ++count; });
    return count;
}

std::string PlayerTest::savedText(const char* key) {
    return engine::SavedValues::instance().getString(key);
}

void PlayerTest::saveText(const char* key, const std::string& text) {
    engine::SavedValues::instance().setString(key, text);
}

}  // namespace support
