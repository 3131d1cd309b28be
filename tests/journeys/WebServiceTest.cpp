/*
 * Runs logins, cloud saves, packs, level files and play records against a full game server, a
 * scripted loopback server and none at all. Online turns the asynchronous calls into steps that
 * tick the game until an answer is in; RealServer and BadServer add a server each and enter its
 * address in the options before the game starts. Tests then compare the profile, as JSON, with
 * what the server keeps or was sent. A restart reads the home directory again, which shows what
 * was saved and what was merely in memory.
 */
#include <fmt/core.h>

#include <chrono>

#include "common/LevelCatalogue.h"
#include "common/RefreshEvents.h"
#include "component/ui/UIManager.h"
#include "component/web/WebSettings.h"
#include "engine/base/Clock.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/KivoSDK.h"
#include "player/GameData.h"
#include "player/cloud/DataServerManager.h"
#include "player/offers/ExtraManager.h"
#include "player/profile/UserManager.h"
#include "player/web/DcUtil.h"
#include "screens/level/ending/LevelResult.h"
#include "support/journey/Journey.h"
#include "support/server/GameServer.h"
#include "support/server/ServicePaths.h"
#include "support/web/LoopbackServer.h"

namespace {

using namespace support::service;
using testing::ElementsAre;
using testing::HasSubstr;
using zun::DataServerManager;

// Names the first stage at which a login failed, or how its pull turned out; Pending means that
// neither is known yet.
enum class Login { Pending, Refused, NotRegistered, NotPulled, Conflict, NoConflict };

constexpr auto kAccepted = R"({"status":1,"error":"","data":null})";
// A pull answered with this code passes for a look at an empty cloud and lets a push follow,
// unlike the -1004 used further down.
constexpr auto kNoSave = R"({"status":-1002,"error":"no save","data":null})";
constexpr int kServiceUnavailable = 503;
/// The title's opening, at whose end the game takes up a login or a push that waits.
constexpr int kOpeningTicks = 3 * engine::kTicksPerSecond;

class Online : public support::Journey {
protected:
    static UserManager& user() { return UserManager::instance(); }
    static DataServerManager& cloud() { return DataServerManager::instance(); }

    // A request that the server leaves hanging is pending until it times out, so with a stalling
    // server this lasts as long as the timeout.
    void settle() {
        // A reply may post more work for the next tick.
        for (int round = 0; round < 2; ++round) {
            game().until([] { return engine::HttpClient::instance().pendingCount() == 0; }, "the server");
            game().wait(1);
        }
    }

    static Login loginState() {
        const GameData& data = GameData::instance();
        // The three Ok flags hold while a login is under way and drop on failure. Asking them in
        // the order of the stages gives the earliest failure, and Pending remains when none has
        // dropped and the pull has no verdict.
        if (!data.isLoginOk) return Login::Refused;
        if (!data.isRegisterOk) return Login::NotRegistered;
        if (!data.isPullOk) return Login::NotPulled;
        if (data.isPullConflict) return Login::Conflict;
        return data.isPullNoConflict ? Login::NoConflict : Login::Pending;
    }

    Login logIn(DesktopHost::Answer answer = DesktopHost::Answer::Yes) {
        game().host().answerWith(answer);
        KivoSDK::login();
        game().until([] { return loginState() != Login::Pending; }, "the login");
        EXPECT_FALSE(GameData::instance().isServerRunning);
        // As the loading form, and the player's choice, would.
        DataServerManager::settleLogin();
        return loginState();
    }

    bool push(DataServerManager::Push push = DataServerManager::Push::UnlessFurtherOn) {
        std::optional<bool> result;
        // The callback writes to a local variable, so the wait below has to outlast the push. The
        // result is false both for a failed push and for one that gave way to a save further on.
        cloud().syncLocalToCloud(push, [&result](bool ok, const std::string&) { result = ok; });
        game().until([&] { return result.has_value(); }, "the push");
        return *result;
    }

    /// The first level of the shipped catalogue, with another number of moves.
    static std::string firstLevelWith(int moves) {
        const auto catalogue = engine::json::parse(*engine::FileSystem::instance().read(LevelCatalogue::kLevelFile));
        engine::json::Document level;
        level.CopyFrom((*catalogue)[0], level.GetAllocator());
        level["gameData"]["moveLimit"] = moves;
        return engine::json::toString(level);
    }
};

class RealServer : public Online {
protected:
    RealServer() { options().game.server = server.url(); }

    support::GameServer server;
    support::TempDir otherHome;
};

TEST_F(RealServer, ASecondDeviceTakesOverTheFirstOnesProgress) {
    ASSERT_EQ(logIn(), Login::NoConflict);
    user().setTopLevelId(12);
    user().setPrimaryCurrency(77);
    user().setUserScore(1, 9999999);
    user().clearUserProps();
    user().addItem(ItemType::RainbowWand, 3);
    ASSERT_TRUE(push());
    const std::string firstUserId = KivoSDK::getConfig(HostSetting::UserId);

    // The server is started again, so its address is read again; the save has to outlast this for
    // the login below to find a conflict.
    server.start();
    options().game.server = server.url();
    const std::string firstHome = options().game.home;
    // Another home directory makes the next start a second device. The first path is kept, to
    // return to it later.
    options().game.home = otherHome.path();
    restart();
    // Gives the second device progress of its own, which must be gone once the cloud save is
    // taken.
    user().setUserScore(2, 500);
    ASSERT_EQ(logIn(), Login::Conflict);
    EXPECT_NE(KivoSDK::getConfig(HostSetting::UserId), firstUserId);
    EXPECT_EQ(user().topLevel(), 1) << "Only the player's choice changes the profile.";

    cloud().syncCloudToLocal(cloud().lastPulledSave());
    EXPECT_FALSE(user().isLevelPass(2));
    settle();
    EXPECT_TRUE(engine::FileSystem::instance().exists(DataServerManager::getFBImagePath(cloud().social().id)));
    // After a restart the profile comes from disk, so the comparison covers what was stored.
    restart();
    EXPECT_EQ(zun::buildUserDefaultInfoJson(), server.save());
    EXPECT_EQ(user().gems(), 77);
    EXPECT_EQ(user().userRef().totalStarCount, 3);
    EXPECT_EQ(logIn(), Login::NoConflict);

    // And back: the first device, which was left at level 12, finds the second one further on.
    user().setTopLevelId(15);
    ASSERT_TRUE(push());
    options().game.home = firstHome;
    restart();
    EXPECT_EQ(logIn(), Login::Conflict);
    cloud().syncCloudToLocal(cloud().lastPulledSave());
    EXPECT_EQ(std::pair(user().topLevel(), user().gems()), std::pair(15, 77));
}

TEST_F(RealServer, ALoginLastsOverARestartAndSoDoesPushing) {
    logIn();
    const std::string userId = KivoSDK::getConfig(HostSetting::UserId);
    restart();
    EXPECT_TRUE(KivoSDK::isLogin());
    EXPECT_EQ(KivoSDK::getConfig(HostSetting::UserId), userId);

    // Far more than a web form's usual limit.
    for (int level = 1; level < 1500; ++level) user().setUserScore(level, 123456);
    // The 1,499 scores go up in one push, and the comparison shows that none was cut off.
    EXPECT_TRUE(push());
    EXPECT_EQ(server.save(), zun::buildUserDefaultInfoJson());
}

TEST_F(RealServer, ASaveThatIsFurtherOnIsOverwrittenOnlyByChoice) {
    const std::string furtherOn = R"({"UserDefault_TopLevelId":40})";
    server.storeSave(furtherOn);
    ASSERT_EQ(logIn(), Login::Conflict);

    // The local profile is at level 1 and the save at 40, so a plain push gives way and reports
    // false.
    EXPECT_FALSE(push());
    EXPECT_EQ(server.save(), furtherOn);
    EXPECT_TRUE(push(DataServerManager::Push::Overwrite));
    // The comma ends the number, so that 1 cannot match the start of 15.
    EXPECT_THAT(server.save(), HasSubstr(R"("UserDefault_TopLevelId":1,)"));
}

TEST_F(RealServer, TheSamplePackArrivesWithItsPictureAndIsSoldOnce) {
    settle();
    const auto* pack = ExtraManager::instance().firstOnSale();
    ASSERT_TRUE(pack);
    EXPECT_TRUE(ExtraManager::pictureOf(*pack));

    game().host().answerWith(DesktopHost::Answer::Yes);
    KivoSDK::pay(pack->id);
    game().until("tips_pay");
    EXPECT_EQ(user().gems(), 60);

    int mapUpdates = 0;
    // Registered while the thanks are already open, so the one update counted is the one that
    // closing them causes.
    cc::UIManager::instance().registerUIRefreshFunctionWithName(refresh::kMapOffers, nullptr, [&] { ++mapUpdates; });
    cc::UIManager::instance().removePopUpFormByName("tips_pay");
    game().wait(3);
    EXPECT_EQ(mapUpdates, 1);

    restart();
    settle();
    // The pack is still listed after the restart, but it no longer counts as unbought.
    EXPECT_EQ(ExtraManager::instance().packs().size(), 1u);
    EXPECT_FALSE(ExtraManager::instance().checkHasNoBuyPay());
}

TEST_F(RealServer, ANewerLevelFileReplacesThePackagedOneAndIsNamedInAnalytics) {
    settle();
    // Written after the first launch has finished its requests, so the next launch is the one that
    // finds it. The name without its extension turns up as sub_version in the records.
    server.data().write("levels/1 v2.json", firstLevelWith(77));
    restart();
    settle();
    EXPECT_EQ(LevelCatalogue::instance().data().getLevelConfigByID(1)->moveLimit, 77);

    DcUtil::startLevel(1);
    DcUtil::exitLevel();
    settle();
    EXPECT_THAT(server.query("SELECT sub_version FROM level_records"), ElementsAre("1 v2"));
}

TEST_F(Online, ThanksAreShownOnlyForGoodsThatNoFormCelebrates) {
    start();
    for (const int payId : {8, 104, 105, 999}) KivoSDK::reportPayment(static_cast<PayType>(payId), PayStatus::Paid);
    KivoSDK::reportPayment(PayType::FirstGemPack, PayStatus::Cancelled);
    game().wait(2);
    EXPECT_FALSE(game().isOpen("tips_pay"));

    // A paid gem pack does open the form, which shows that reports reach it at all.
    KivoSDK::reportPayment(PayType::FirstGemPack, PayStatus::Paid);
    game().until("tips_pay");
    shot("thanks");
}

TEST_F(Online, ALoginFailsWhenDeclinedOrWithNoServerOrADeadOne) {
    // The decline stops at the host; an empty address and one that refuses connections both get as
    // far as registration.
    EXPECT_EQ(logIn(DesktopHost::Answer::No), Login::Refused);
    for (const char* server : {"", support::LoopbackServer::kRefusingUrl}) {
        options().game.server = server;
        restart();
        EXPECT_EQ(logIn(), Login::NotRegistered);
        EXPECT_FALSE(KivoSDK::isLogin());
    }
}

class BadServer : public Online {
protected:
    BadServer() { options().game.server = server.url(); }

    // Sets a common reply for the five service paths. Tests call it first and then give single
    // paths a reply of their own.
    void answerEverything(const support::LoopbackServer::Reply& reply) {
        for (const char* path : {kRegisterPath, kPullPath, kPushPath, kPacksPath, kLevelsPath})
            server.answer(path, reply);
    }

    support::LoopbackServer server;
};

TEST_F(BadServer, LiesChangeNothingAndNoPushFollowsAFailedLook) {
    // In turn: a page instead of JSON, fields of the wrong types, a plausible save under an error
    // status, and a reported failure. If the status were ignored, the third would lift the player
    // to level 50.
    const support::LoopbackServer::Reply lies[] = {
        {"<html>Welcome to the hotel's network</html>"},
        {R"({"status":"1","error":0,"data":[{"sub_version":2,"file_url":[]},7]})"},
        {R"({"status":1,"error":"","data":{"UserDefault_TopLevelId":50}})", 500},
        {R"({"status":-1004,"error":"the database failed","data":null})"},
    };
    for (const auto& lie : lies) {
        SCOPED_TRACE(lie.body);
        answerEverything(lie);
        // Marked as registered, the account gets past that stage to the pull; otherwise the login
        // would end at NotRegistered.
        preset(fmt::format("id_{}_registered", DesktopHost::kAccountId), 1);
        restart();
        const std::string profile = zun::buildUserDefaultInfoJson();

        EXPECT_EQ(logIn(), Login::NotPulled);
        EXPECT_FALSE(KivoSDK::isLogin());
        EXPECT_FALSE(push());
        settle();
        EXPECT_EQ(zun::buildUserDefaultInfoJson(), profile);
        EXPECT_TRUE(ExtraManager::instance().packs().empty());
    }
    // The default push looks at the cloud save first, and in none of the four rounds did that look
    // succeed.
    EXPECT_TRUE(server.requests(kPushPath).empty());
}

TEST_F(BadServer, ASilentOneKeepsTheLoginWaitingAndASecondLoginDoesNotJoinIt) {
    answerEverything({.stalls = true});
    // Here logIn() would wait for a result that does not come, so the host's part is finished
    // directly.
    game().host().finishLogin(true);
    game().until([&] { return !server.requests(kRegisterPath).empty(); }, "the registration");
    game().wait(5);
    EXPECT_EQ(loginState(), Login::Pending);

    game().host().finishLogin(true);
    game().wait(1);
    EXPECT_EQ(loginState(), Login::Refused);
    EXPECT_FALSE(KivoSDK::isLogin());
    // The refusal belongs to the second login; the first is still out.
    EXPECT_TRUE(GameData::instance().isServerRunning);
}

TEST_F(BadServer, ASilentOneHoldsUpNoFrame) {
    constexpr int kFrames = 120;
    answerEverything({.stalls = true});
    options().draw = true;
    startOnMap();
    game().host().finishLogin(true);
    cloud().syncLocalToCloud(DataServerManager::Push::Overwrite);
    DcUtil::startLevel(1);
    DcUtil::exitLevel();

    // Wall-clock time is kept for the record only: on a busy machine a frame can wait seconds for the disk.
    const std::size_t pendingBefore = engine::HttpClient::instance().pendingCount();
    std::chrono::steady_clock::duration longest{};
    for (int frame = 0; frame < kFrames; ++frame) {
        // A software GL draws behind the game and may, at any frame, stop to finish all the frames still queued.
        // Reading the last frame back empties that queue, so that each timed frame pays only for its own work.
        (void)engine::Renderer::instance().screenshot();
        const auto start = std::chrono::steady_clock::now();
        engine::Director::instance().tick(engine::Director::Draw::Yes);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(longest).count();
    RecordProperty("longestFrameMicroseconds", std::to_string(microseconds));
    // A frame that waited for a reply would have waited until its request timed out, which would then be over. The
    // packs, the level files, the picture, the registration, the push and the record, at least, are still out.
    EXPECT_GE(engine::HttpClient::instance().pendingCount(), 6u);
    EXPECT_GE(engine::HttpClient::instance().pendingCount(), pendingBefore);
}

TEST_F(BadServer, ItsSilenceEndsInAFailedLogin) {
    answerEverything({.stalls = true});
    start();
    // Ends the hanging registration after 50 ms rather than at the usual limit.
    cc::WebSettings::instance().limits.timeout = std::chrono::milliseconds(50);
    EXPECT_EQ(logIn(), Login::NotRegistered);
}

TEST_F(BadServer, OnlyUsableEntriesAreFetchedAndOnlySoundLevelsAreTaken) {
    settle();
    const support::TempDir disk;
    server.answer("/good", {firstLevelWith(77)});
    server.answer("/unsound", {R"({"totalLevel":1,"gameData":7})"});
    // Doubled braces stand for single ones in the format string, and the server's address ends in
    // a slash, so {0}good asks for /good. The first four entries each have a flaw: a status of 0,
    // no sub_version, a bare number, a file address.
    const std::string entries = fmt::format(
        R"([{{"status":0,"sub_version":"off","file_url":"{0}good"}}, {{"file_url":"{0}good"}}, 7,
            {{"sub_version":"local","file_url":"file://{1}"}}, {{"data":{{"sub_version":"v","file_url":"{0}unsound"}}}}])",
        server.url(), disk.write("level.json", firstLevelWith(77)));

    // The refused list comes first because requests add up: none after status 0, one after status
    // 1.
    for (const int status : {0, 1}) {
        server.answer(kLevelsPath, {fmt::format(R"({{"status":{},"data":{}}})", status, entries)});
        restart();
        settle();
        EXPECT_EQ(server.requests("/unsound").size(), static_cast<std::size_t>(status));
    }
    EXPECT_TRUE(server.requests("/good").empty());
    EXPECT_EQ(LevelCatalogue::instance().getLevelVer(1), "");
    EXPECT_THAT(server.requests(kLevelsPath).at(0).body, testing::StartsWith("&appid=thistledown&version=1."));
}

TEST_F(BadServer, APushThatFailsForWantOfRoomOrTimeLosesNothingAndTheNextCarriesIt) {
    constexpr int kScore = 100000;
    // Ample for an answer on a busy machine; a push that stalls ends with it.
    constexpr auto kTimeout = std::chrono::seconds(2);
    const struct {
        const char* what;
        const char* path;
        support::LoopbackServer::Reply reply;
        const char* restored;
    } failures[] = {
        {"a server that is full for now", kPushPath, {.status = kServiceUnavailable}, kAccepted},
        {"a look at the cloud save that is refused", kPullPath, {.status = kServiceUnavailable}, kNoSave},
        {"a push that times out", kPushPath, {.stalls = true}, kAccepted},
    };
    answerEverything({kAccepted});
    server.answer(kPullPath, {kNoSave});
    preset(DesktopHost::kLoggedInKey, 1);
    start();
    cc::WebSettings::instance().limits.timeout = kTimeout;
    settle();
    // Each round breaks one path, records a win, finds the progress kept and the login intact,
    // then mends the path. Three wins take the player from level 1 to 4, and the win after the
    // restart makes it 5.
    for (const auto& [what, path, reply, restored] : failures) {
        SCOPED_TRACE(what);
        server.answer(path, reply);
        const int level = user().topLevel();
        zun::recordWin(level, kScore);
        settle();
        EXPECT_TRUE(KivoSDK::isLogin());
        EXPECT_EQ(user().topLevel(), level + 1);
        server.answer(path, {restored});
    }

    const std::string profile = zun::buildUserDefaultInfoJson();
    restart();
    settle();
    ASSERT_EQ(zun::buildUserDefaultInfoJson(), profile);
    zun::recordWin(user().topLevel(), kScore);
    settle();
    const auto pushes = server.requests(kPushPath);
    ASSERT_FALSE(pushes.empty());
    // The last push holds the whole profile, so the wins whose own pushes failed arrive with it.
    EXPECT_EQ(pushes.back().fields.at("udata"), zun::buildUserDefaultInfoJson());
    EXPECT_THAT(pushes.back().fields.at("udata"), HasSubstr(R"("UserDefault_TopLevelId":5,)"));
}

TEST_F(BadServer, APushThatFailedIsSentAgainWhenTheMapOpensUntilOneGetsThrough) {
    constexpr int kScore = 100000;
    answerEverything({kAccepted});
    server.answer(kPullPath, {kNoSave});
    server.answer(kPushPath, {.status = kServiceUnavailable});
    preset(DesktopHost::kLoggedInKey, 1);
    start();
    game().until("cover");
    // Once the opening is over, the title has had its chance to send a waiting push, so the second
    // one can be put down to the map.
    game().wait(kOpeningTicks);
    zun::recordWin(1, kScore);
    settle();
    ASSERT_EQ(server.requests(kPushPath).size(), 1u);

    server.answer(kPushPath, {kAccepted});
    game().goToMap();
    game().until("map");
    settle();
    const auto pushes = server.requests(kPushPath);
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes.back().fields.at("udata"), zun::buildUserDefaultInfoJson());
    EXPECT_THAT(pushes.back().fields.at("udata"), HasSubstr(R"("UserDefault_TopLevelId":2,)"));

    restart();
    game().until("cover");
    game().wait(kOpeningTicks);
    game().goToMap();
    game().until("map");
    settle();
    EXPECT_EQ(server.requests(kPushPath).size(), 2u) << "Nothing waits once a push has got through.";
}

}  // namespace
