/*
 * Follows a login from the host's answer through the server's reply to the notice, the gift and
 * the choice between two saves. A login first pulls the cloud's save: one that is further on than
 * this device's leads to the conflict form, and one that is behind does not. Login starts with no
 * server set, CloudLogin adds one that stores saves, and FailingPushes adds one with scripted
 * answers. Many tests restart in the middle, because a login, a choice or a push that was cut
 * short has to be taken up again at the next start. Server options are changed before a start or
 * restart.
 */
#include <fmt/format.h>

#include "host/KivoSDK.h"
#include "journeys/ShopJourney.h"
#include "player/GameData.h"
#include "player/cloud/StorageDataKit.h"
#include "player/offers/BankManager.h"
#include "player/offers/TreatManager.h"
#include "screens/level/ending/LevelResult.h"
#include "support/files/TempDir.h"
#include "support/server/GameServer.h"
#include "support/server/ServicePaths.h"
#include "support/web/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Answer = DesktopHost::Answer;

constexpr int kGiftGems = 10;
constexpr int kScore = 100000;

class Login : public ShopJourney {
protected:
    enum class Notice { Success, Failure };

    void openProfile() {
        startOnTitle();
        open("infor");
    }
    // Works from the profile or the title, whichever is open, and sets the host's answer before
    // the tap that asks for it. It returns without waiting for the outcome, so a caller goes on
    // with dismiss or a wait of its own.
    void logIn(Answer answer = Answer::Yes) {
        game().host().answerWith(answer);
        const bool isOnProfile = game().isOpen("infor");
        game().tap(isOnProfile ? "infor" : "cover", isOnProfile ? "bt6" : "bt3");
    }
    // Waits for the notice, checks that it shows the one expected text and that the SDK's login
    // state agrees, then closes it. The state is checked while the notice is still open, so a
    // failed login must already be undone by then.
    void dismiss(Notice notice) {
        game().until("fb_tips2");
        EXPECT_EQ(isShown("fb_tips2", "tb1"), notice == Notice::Success);
        EXPECT_EQ(isShown("fb_tips2", "tb2"), notice == Notice::Failure);
        EXPECT_EQ(KivoSDK::isLogin(), notice == Notice::Success);
        close("fb_tips2", "bt1");
    }
    // Waits for the form to open as well as to close, so calls can be chained through forms that
    // follow one another, such as the gift and its tips.
    void close(const std::string& form, const std::string& button) {
        game().until(form);
        game().tap(form, button);
        game().untilClosed(form);
    }
    // The four elements of a guest's profile and the logout button bt4 exclude each other.
    void expectGuestProfile(bool isGuest) {
        for (const char* element : {"bt6", "bt7", "bt8", "or6"})
            EXPECT_EQ(isShown("infor", element), isGuest) << element;
        EXPECT_EQ(isShown("infor", "bt4"), !isGuest);
    }
};

class CloudLogin : public Login {
protected:
    // The server member is already built when this body runs, so its address is known before any
    // test starts the game.
    CloudLogin() { options().game.server = server.url(); }

    // Puts a save in the cloud with 77 gems, a number that later checks use to recognise it.
    // Doubled braces come out as single ones, and the bool is written as true or false, as JSON
    // needs.
    void storeSave(int level, int coins = 500, bool isGiftUnclaimed = true) {
        server.storeSave(fmt::format(R"({{"UserDefault_TopLevelId":{},"UserDefault_PrimaryCurrency":77,)"
                                     R"("UserDefault_SecondaryCurrency":{},"UserDefault_isLoginInFBFirstTime":{}}})",
                                     level, coins, isGiftUnclaimed));
    }
    // Needs a stored save that is further on than this device's. The conflict form is expected
    // after the success notice has been closed.
    void logInToAConflict() {
        logIn();
        dismiss(Notice::Success);
        game().until("conflict");
    }
    bool cloudIsAt(int level) const {
        // The comma ends the number, so a search for level 3 does not match a save at level 35. It
        // also means that another field must follow the level in the save.
        return server.save().find(fmt::format(R"("UserDefault_TopLevelId":{},)", level)) != std::string::npos;
    }

    // Belongs to the fixture and not to the game, so its save outlasts the restarts within a test.
    support::GameServer server;
};

TEST_F(Login, OneThatIsRefusedOrHasNoServerFailsAtOnce) {
    openProfile();
    // With No the host refuses; with Yes it agrees, but no server is set to finish the login. The
    // second round begins from the profile that the first left open.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        const int start = game().ticks();
        logIn(answer);
        dismiss(Notice::Failure);
        // Two seconds is well under the ten that a login waits for a silent host, so neither
        // failure may come from running out of time.
        EXPECT_LT(game().ticks() - start, 2 * kTicksPerSecond);
        expectGuestProfile(true);
        EXPECT_FALSE(user().extendRef().isPresentCoinNext_FB);
    }
}

TEST_F(CloudLogin, ItGivesUpAfterTenSecondsAndCanBeTriedAgain) {
    startOnTitle();
    logIn(Answer::Silence);
    // Ten ticks short of the limit the loading form must still be up, and twenty ticks later, ten
    // past the limit, the failure notice must have replaced it.
    game().wait(10 * kTicksPerSecond - 10);
    EXPECT_THAT(game().forms(), ElementsAre("cover", "loading_3"));
    game().wait(20);
    EXPECT_THAT(game().forms(), ElementsAre("cover", "fb_tips2"));
    dismiss(Notice::Failure);

    logIn();
    dismiss(Notice::Success);
    game().until("cover");
    EXPECT_TRUE(isShown("cover", "bt5"));
    EXPECT_FALSE(isShown("cover", "bt3"));
    shot("title_logged_in");
}

TEST_F(CloudLogin, AServerThatIsDownLeavesThePlayerLoggedOut) {
    // Not a stopped server: another test's server may be given its port at once.
    options().game.server = support::LoopbackServer::kRefusingUrl;
    startOnTitle();
    // The host agrees here, so the failure comes from the server alone, and it must still undo the
    // login.
    logIn();
    dismiss(Notice::Failure);
    EXPECT_TRUE(isShown("cover", "bt3"));
}

TEST_F(CloudLogin, TheProfileFollowsALoginAndALogout) {
    // The nickname and the account's name differ, so the text on the profile tells which one is in
    // use. The nickname must survive the login and return after the logout.
    preset("UserDefault_nickName", "Bramble");
    preset(DesktopHost::kAccountNameKey, "Hazel");
    openProfile();
    logIn();
    dismiss(Notice::Success);
    expectGuestProfile(false);
    EXPECT_EQ(game().text("infor", "tb1"), "Hazel");
    shot("profile_logged_in");

    // While logged in, neither the name nor the avatar can be changed: typing leaves the text as
    // it is, and the tap opens no avatar form.
    game().tap("infor", "tb1");
    game().type("x");
    game().tap("infor", "or4");
    game().wait(2);
    EXPECT_EQ(game().text("infor", "tb1"), "Hazel");
    EXPECT_FALSE(game().isOpen("avatar"));

    game().tap("infor", "bt4");
    // In this question bt1 stays logged in and bt2 logs out.
    close("fb_tips1", "bt1");
    EXPECT_TRUE(KivoSDK::isLogin());

    game().tap("infor", "bt4");
    close("fb_tips1", "bt2");
    EXPECT_FALSE(KivoSDK::isLogin());
    expectGuestProfile(true);
    EXPECT_EQ(game().text("infor", "tb1"), "Bramble");
    game().tap("infor", "or4");
    game().until("avatar");
}

TEST_F(CloudLogin, OnlyTheFirstEarnsTheGift) {
    openProfile();
    const int gems = user().gems();
    logIn();
    dismiss(Notice::Success);
    // The gift is offered once the profile is closed, and it is paid by the time its forms are
    // gone.
    close("infor", "bt3");
    close("fb_gift", "bt1");
    close("tips_1", "bt2");
    EXPECT_EQ(savedInt(kGems), gems + kGiftGems);

    open("infor");
    game().tap("infor", "bt4");
    close("fb_tips1", "bt2");
    logIn();
    dismiss(Notice::Success);
    close("infor", "bt3");
    // The second login leads straight back to the title, with no gift form on top.
    EXPECT_THAT(game().forms(), ElementsAre("cover"));
}

TEST_F(CloudLogin, ASaveThatIsBehindOnlyTellsWhetherTheGiftWasHad) {
    // The cloud's level 20 is behind this device's 35, so no choice is offered and the level
    // stays. The gift flag is still taken over, which keeps a player from earning the gift again
    // on another device.
    storeSave(20, 500, /*isGiftUnclaimed=*/false);
    preset("UserDefault_TopLevelId", 35);
    startOnTitle();
    logIn();
    dismiss(Notice::Success);
    EXPECT_THAT(game().forms(), ElementsAre("cover"));
    EXPECT_EQ(user().topLevel(), 35);
    EXPECT_FALSE(user().extendRef().isLoginInFBFirstTime);
    EXPECT_FALSE(user().extendRef().isPresentCoinNext_FB);
}

/// Without the notice that a login succeeded.
class SilentLogin : public CloudLogin {
protected:
    SilentLogin() { useContent({.without = {"layouts/profile/fb_tips2.yaml"}}, {"fb_tips2"}); }
};

TEST_F(SilentLogin, StillEarnsTheGift) {
    startOnTitle();
    // The tests with this content cannot use dismiss, which waits for the notice. They wait for
    // what should follow it instead.
    logIn();
    game().until([&] { return user().extendRef().isPresentCoinNext_FB; }, "the gift");
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("fb_tips2")));
}

TEST_F(SilentLogin, StillOffersTheChoiceOfASaveThatIsFurtherOn) {
    storeSave(40);
    preset("UserDefault_TopLevelId", 35);
    startOnTitle();
    logIn();
    game().until("conflict");
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("fb_tips2")));
}

TEST_F(CloudLogin, KeepingThisDevicesSaveOverwritesTheClouds) {
    storeSave(40, 100000);
    preset("UserDefault_TopLevelId", 35);
    preset("UserDefault_IsNewPlayer", 0);
    // These amounts lie on both sides of the point where the form shortens a number: 99999 is
    // shown in full, while the cloud's 100000 becomes 100K.
    preset(kGems, 12);
    preset(kCoins, 99999);
    startOnTitle();
    logInToAConflict();
    shot("conflict");
    std::vector<std::string> shown;
    // The first three labels show this device's level, gems and coins, the last three the cloud's.
    for (const char* label : {"tb1", "tb3", "tb4", "tb5", "tb7", "tb8"})
        shown.push_back(game().text("conflict", label));
    EXPECT_THAT(shown, ElementsAre("35", "12", "99999", "40", "77", "100K"));

    // bt2 keeps this device's save and bt1 takes the cloud's. The first tap must settle the
    // choice, even though the form is still there for the second.
    game().tap("conflict", "bt2");
    game().tap("conflict", "bt1");  // Too late.
    game().untilClosed("conflict");
    EXPECT_EQ(user().topLevel(), 35);
    EXPECT_TRUE(user().extendRef().isPresentCoinNext_FB);

    game().until([this] { return server.save().find(R"("UserDefault_TopLevelId":35)") != std::string::npos; },
                 "the push");
    // The pushed save records the gift as used, so a later login that pulls it does not pay again.
    EXPECT_THAT(server.save(), HasSubstr(R"("UserDefault_isLoginInFBFirstTime":false)"));
}

TEST_F(CloudLogin, OneCutShortBeforeItsChoiceAsksAgainAtTheNextStart) {
    const struct {
        const char* cutAt;
        bool isNoticeRead;
    } cuts[] = {{"fb_tips2", false}, {"conflict", true}};
    // A home for each row, since the first row leaves behind a logged-in player whose choice is
    // settled.
    const support::TempDir homes[std::size(cuts)];
    for (std::size_t row = 0; row < std::size(cuts); ++row) {
        const auto [cutAt, isNoticeRead] = cuts[row];
        SCOPED_TRACE(cutAt);
        options().game.home = homes[row].path();
        // Stored again for each row, because the push at the end of the first row replaced the
        // cloud's save with level 35.
        storeSave(40);
        preset("UserDefault_TopLevelId", 35);
        startOnTitle();
        logIn();
        if (isNoticeRead) dismiss(Notice::Success);
        game().until(cutAt);
        restart();

        game().until("cover");
        // No login is tapped after the restart. The one that was cut short resumes by itself and
        // begins again with its notice, even if that had been read.
        dismiss(Notice::Success);
        close("conflict", "bt2");
        game().until([this] { return cloudIsAt(35); }, "the push");
        // Once the choice has been made and pushed, a further start must ask nothing. Five seconds
        // leave time for a late form to appear.
        restart();
        game().until("cover");
        game().wait(5 * kTicksPerSecond);
        EXPECT_THAT(game().forms(), ElementsAre("cover"));
        EXPECT_TRUE(KivoSDK::isLogin());
        EXPECT_EQ(user().topLevel(), 35);
    }
}

TEST_F(CloudLogin, OneCutShortWhosePullThenFailsEndsLoggedOutWithTheTitleOfferingALogin) {
    storeSave(40);
    preset("UserDefault_TopLevelId", 35);
    startOnTitle();
    logIn();
    game().until("fb_tips2");
    // The server goes away between the cut and the next start, so the pull that resumes the login
    // fails. The login is then undone, while this device's level 35 stays.
    options().game.server = support::LoopbackServer::kRefusingUrl;
    restart();

    game().until("cover");
    dismiss(Notice::Failure);
    EXPECT_TRUE(isShown("cover", "bt3"));
    EXPECT_FALSE(isShown("cover", "bt5"));
    EXPECT_EQ(user().topLevel(), 35);
    // Nor is anyone's name or avatar beside the login.
    EXPECT_EQ(game().text("cover", "tb5"), "");
    for (const auto& shown : game().element("cover", "or12").getChildren()) EXPECT_FALSE(shown->isShown());
}

TEST_F(CloudLogin, TakingAnEarlySaveLeavesTheTutorialAndTheOffersToCome) {
    storeSave(5);
    startOnTitle();
    logInToAConflict();
    // Level 5 lies before the treat's start level of 8. Taking such a save must not mark the
    // tutorial as done or open offers that the player has yet to reach.
    close("conflict", "bt1");
    EXPECT_EQ(user().topLevel(), 5);
    EXPECT_FALSE(user().userRef().isFirstMapTeachingComplete);
    EXPECT_FALSE(TreatManager::instance().isOpen());
    EXPECT_FALSE(BankManager::instance().isUnlocked());

    game().tap("cover", "bt5");
    game().until("map");
}

TEST_F(CloudLogin, TakingALateSaveOnTheMapRebuildsItWithTheOffersOpen) {
    storeSave(25);
    startOnQuietMap();
    // The reference keeps the old map alive after the form manager lets go of it, so it can still
    // be asked whether it is running.
    const engine::RefPtr<cc::UIBase> oldMap = cc::UIManager::instance().getCurrentForm();
    game().tap("map", "bt6");
    game().until("infor");
    logInToAConflict();
    // The back key must not close the choice: a second later, bt1 on the conflict form still has
    // to work.
    game().back();
    game().wait(kTicksPerSecond);

    game().tap("conflict", "bt1");
    // Both maps have the same name, so without this wait the next line could be satisfied by the
    // old one.
    game().until([&] { return !oldMap->isRunning(); }, "the old map to go");
    game().until("map");
    EXPECT_FALSE(game().isOpen("infor"));
    EXPECT_EQ(GameData::instance().levelId, 25);
    EXPECT_EQ(savedInt(kGems), 77);
    // The stored save has its gift flag set, but taking it ends with the flag cleared and no gift
    // due. The gems stay at the cloud's 77 with nothing added.
    EXPECT_FALSE(user().extendRef().isLoginInFBFirstTime);
    EXPECT_FALSE(user().extendRef().isPresentCoinNext_FB);

    const auto& treat = TreatManager::instance();
    EXPECT_TRUE(treat.isOpen());
    EXPECT_GT(treat.nowTreatLevel(), 25);
    EXPECT_EQ(treat.startLevel(), 25);
    EXPECT_TRUE(BankManager::instance().isOpen());
    // The bank's window starts when the save is taken, so nearly all of it must remain. Five
    // seconds allow for the time spent reaching the map.
    EXPECT_NEAR(BankManager::instance().secondsLeft(), BankManager::kWindowSeconds, 5);
}

TEST_F(CloudLogin, PushesThatFailThroughAWinAreSentAtTheNextStartWithTheServiceBack) {
    startOnTitle();
    logIn();
    dismiss(Notice::Success);
    options().game.server = support::LoopbackServer::kRefusingUrl;
    restart();
    // Two wins raise the top level to 3 while the server cannot be reached. The empty save below
    // shows that neither the login nor the wins stored anything.
    for (const int level : {1, 2}) zun::recordWin(level, kScore);
    game().wait(kTicksPerSecond);
    EXPECT_EQ(user().topLevel(), 3);
    EXPECT_EQ(server.save(), "");

    options().game.server = server.url();
    restart();
    game().until("cover");
    game().until([this] { return cloudIsAt(3); }, "the push");
    // Compares the whole save, so the late push must carry the current state and not what was true
    // when the first push failed.
    EXPECT_EQ(zun::buildUserDefaultInfoJson(), server.save());
}

/// Its pull always finds a save at level 40; its pushes fail until told otherwise.
class FailingPushes : public Login {
protected:
    static constexpr auto kAccepted = R"({"status":1,"error":"","data":null})";

    // The answers are scripted, so what a pull returns does not change with what was pushed. A
    // test sets the cloud's save by giving a new answer for the pull path.
    FailingPushes() {
        using namespace support::service;
        options().game.server = server.url();
        server.answer(kRegisterPath, {kAccepted});
        server.answer(kPullPath, {R"({"status":1,"error":"","data":{"UserDefault_TopLevelId":40}})"});
        server.answer(kPushPath, {.status = 503});
    }
    static std::string cloudAt(int level, int gems) {
        return fmt::format(
            R"({{"status":1,"error":"","data":{{"UserDefault_TopLevelId":{},"UserDefault_PrimaryCurrency":{}}}}})",
            level, gems);
    }
    /// A player at level 35, logged in, whose choice to keep this device's save waits as an older version saved it:
    /// with no record of the cloud save that it was made against. Pushes now get through.
    void presetAnOlderVersionsOverwrite() {
        preset("Cloud_WaitingPush", "overwrite");
        // Presets the host as logged in, so the game takes up the waiting push at its start
        // without a login tap.
        preset(DesktopHost::kLoggedInKey, 1);
        preset("UserDefault_TopLevelId", 35);
        server.answer(support::service::kPushPath, {kAccepted});
    }
    // Counts requests that arrived, including those answered with 503, so a failed push counts as
    // well.
    std::size_t pushes() const { return server.requests(support::service::kPushPath).size(); }
    std::string lastPushed() const { return server.requests(support::service::kPushPath).back().fields.at("udata"); }
    void untilPushes(std::size_t count) {
        // Waits for the exact count. If one push too many arrives before the condition is looked
        // at, it no longer holds and the surplus does not go unnoticed.
        game().until([&] { return pushes() == count; }, fmt::format("push {}", count));
    }

    support::LoopbackServer server;
};

TEST_F(FailingPushes, KeepingThisDevicesSaveStaysTheChoiceUntilItsPushGetsThrough) {
    preset("UserDefault_TopLevelId", 35);
    startOnTitle();
    logIn();
    dismiss(Notice::Success);
    close("conflict", "bt2");
    untilPushes(1);
    // The win raises the level from 35 to 36 and sets off a second push, which fails too. The push
    // after the restart must carry 36 and not the level at the time of the choice.
    zun::recordWin(35, kScore);
    untilPushes(2);

    server.answer(support::service::kPushPath, {kAccepted});
    // Taken before the restart, so the later comparison counts just the pulls of the new start.
    const std::size_t looks = server.requests(support::service::kPullPath).size();
    restart();
    game().until("cover");
    untilPushes(3);
    EXPECT_THAT(server.requests(support::service::kPushPath).back().fields.at("udata"),
                HasSubstr(R"("UserDefault_TopLevelId":36,)"));
    EXPECT_EQ(server.requests(support::service::kPullPath).size(), looks + 1)
        << "One look, which finds the save that the player chose against.";

    game().tap("cover", "bt5");
    game().until("map");
    // Once a push has got through, nothing is left waiting, so opening the map must not send a
    // fourth.
    game().wait(kTicksPerSecond);
    EXPECT_EQ(pushes(), 3u);
}

/// The player keeps this device's save at level 35 against the cloud's at level 40 with 77 gems, and the push fails.
/// When this device starts again with the service back, what the cloud holds then decides what its push does.
TEST_F(FailingPushes, KeepingThisDevicesSaveOverwritesOnlyTheCloudSaveThatWasShown) {
    using support::service::kPullPath, support::service::kPushPath;
    constexpr int kThisDevice = 35;
    const struct {
        const char* between;
        int cloudLevel;
        int cloudGems;
        // True when the push goes out without a new question. The player was shown level 40 with
        // 77 gems: the same save, or one behind level 35, is overwritten at once. A save at level
        // 50, or one at level 40 with 90 gems, was not part of the choice and is asked about
        // first.
        bool isOverwritten;
    } retries[] = {
        {"nothing", 40, 77, true},
        {"another device's push, further on", 50, 5, false},
        {"another device's push at the same level", 40, 90, false},
        {"another device's push, behind this one", 20, 5, true},
    };
    const support::TempDir homes[std::size(retries)];
    for (std::size_t row = 0; row < std::size(retries); ++row) {
        const auto& [between, cloudLevel, cloudGems, isOverwritten] = retries[row];
        SCOPED_TRACE(between);
        options().game.home = homes[row].path();
        preset("UserDefault_TopLevelId", kThisDevice);
        // Both answers are set afresh in each round, because the round before ended with another
        // cloud save and with pushes accepted.
        server.answer(kPullPath, {cloudAt(40, 77)});
        server.answer(kPushPath, {.status = 503});
        // The server's record of requests runs on through all rows, so pushes are counted from
        // here.
        const std::size_t before = pushes();
        startOnTitle();
        logIn();
        dismiss(Notice::Success);
        close("conflict", "bt2");
        untilPushes(before + 1);

        server.answer(kPullPath, {cloudAt(cloudLevel, cloudGems)});
        server.answer(kPushPath, {kAccepted});
        restart();
        game().until("cover");
        if (!isOverwritten) {
            game().until("conflict");
            EXPECT_EQ(game().text("conflict", "tb5"), std::to_string(cloudLevel));
            EXPECT_EQ(game().text("conflict", "tb7"), std::to_string(cloudGems));
            EXPECT_EQ(pushes(), before + 1) << "Nothing is pushed until the player has chosen again.";
            close("conflict", "bt2");
        }
        // The player keeps this device's save whenever asked, so every row ends with one more
        // push, at level 35.
        untilPushes(before + 2);
        EXPECT_THAT(lastPushed(), HasSubstr(fmt::format(R"("UserDefault_TopLevelId":{},)", kThisDevice)));
    }
}

TEST_F(FailingPushes, AnOverwriteThatWaitsWithNoRecordOfWhatWasShownAsksAgainUntilThePlayerChooses) {
    presetAnOlderVersionsOverwrite();
    startOnTitle();
    game().until("conflict");
    EXPECT_EQ(game().text("conflict", "tb5"), "40");

    // Leaves the question open. At the next start it comes back behind the success notice, as
    // after any login that was cut short.
    restart();
    game().until("cover");
    dismiss(Notice::Success);
    close("conflict", "bt1");
    EXPECT_EQ(user().topLevel(), 40);
    // Taking the cloud's save also drops the waiting overwrite. Pushes are accepted by now, so a
    // count of zero means that none was sent.
    EXPECT_EQ(pushes(), 0u);
}

TEST_F(FailingPushes, AChoiceThatComesDueDuringALevelIsAskedForWhenTheMapOpens) {
    presetAnOlderVersionsOverwrite();
    startLevel(35);
    zun::recordWin(35, kScore);
    // The win makes the game look at the cloud during the level. The save found there needs a
    // choice, but the form must wait until the level is left.
    game().until([this] { return server.requests(support::service::kPullPath).size() == 1; }, "the look");
    game().wait(kTicksPerSecond);
    EXPECT_FALSE(game().isOpen("conflict"));

    game().goToMap();
    game().until("conflict");
    // The server would accept a push, so zero shows that the open question is what holds it back.
    EXPECT_EQ(pushes(), 0u);
}

}  // namespace
