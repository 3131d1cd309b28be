/*
 * Takes the part of both game and player around the desktop host. The game side asks KivoSDK for a
 * payment, a video, a login or to quit; the host puts a prompt in the director's overlay, and the
 * tests answer it by button, key or script. Results return through callbacks that write to one
 * log, in the order heard. Questions, answers and saves move on with ticks, so each step needs its
 * ticks before the next check. The last group makes saves fail and work again while the question
 * about leaving is open.
 */
#include "host/desktop/DesktopHost.h"

#include <memory>

#include "engine/input/Listener.h"
#include "engine/io/SavedValues.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "host/KivoSDK.h"
#include "support/engine/EngineTest.h"
#include "support/files/FullDisk.h"
#include "support/files/TempDir.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Answer = DesktopHost::Answer;
using testing::HasSubstr;

constexpr auto kAllSaved = "Your progress is saved.";

class Desktop : public support::EngineTest {
protected:
    Desktop() {
        // The fixture keeps its own share of the host, so that tests can script its answers and
        // read its last question.
        KivoSDK::setHost(host);
        KivoSDK& sdk = KivoSDK::instance();
        sdk.setPaymentResultCallback([this](PayStatus status, PayType) { hear("pay", status == PayStatus::Paid); });
        sdk.onRewardAdResultCallback = [this](bool ok, VideoType) { hear("video", ok); };
        sdk.onSNSCallback = [this](SocialResult, bool ok, int) { hear("login", ok); };
    }

    void hear(const std::string& what, bool ok) { heard.push_back(what + (ok ? " yes" : " no")); }
    // Looked up afresh on each call, as one question follows another; null when none is shown.
    static Node* prompt() { return Director::instance().getOverlay().getChildByName(Prompt::kName); }

    static void press(const char* button) {
        // Without a prompt this leaves only press(), and the test that called it carries on.
        ASSERT_TRUE(prompt());
        tap(prompt()->getChildByName(button)->getPosition());
        // These ticks let the answer arrive and the next waiting question come up, so that presses
        // can follow each other directly.
        tick(2);
    }

    static void askForEverything() {
        KivoSDK::pay(PayType::PiggyBank);
        KivoSDK::showRewardAd(KivoSDK::kFreeVideo, VideoType::Life);
        KivoSDK::login();
    }

    std::shared_ptr<DesktopHost> host = std::make_shared<DesktopHost>(DesktopHost::Settings{});
    std::vector<std::string> heard;
};

TEST_F(Desktop, QuestionsArePutOneAtATimeAndEachGetsItsOwnAnswer) {
    askForEverything();
    tick();
    press(Prompt::kYesButton);
    press(Prompt::kNoButton);
    // The login question is still waiting here, so the answers to the first two must not have
    // counted for it.
    EXPECT_FALSE(KivoSDK::isLogin());
    press(Prompt::kYesButton);

    EXPECT_THAT(heard, ElementsAre("pay yes", "video no", "login yes"));
    EXPECT_FALSE(prompt());
    EXPECT_TRUE(KivoSDK::isLogin());
}

TEST_F(Desktop, TheGameStandsStillAndHearsNothingUnderThePrompt) {
    int inputs = 0;
    bool timedOut = false;
    auto* touches = make<TouchListener>();
    // Counts the touch and claims it, so a touch that slipped past the prompt would show in the
    // count.
    touches->onBegan = [&](Touch&) { return ++inputs > 0; };
    auto* keys = make<KeyListener>();
    keys->onPressed = keys->onReleased = [&](KeyEvent&) { ++inputs; };
    scene().addListener(touches);
    scene().addListener(keys);
    scene().scheduleOnce("countdown", 1, [&] { timedOut = true; });

    KivoSDK::pay(PayType::RevivePack);
    // Five seconds pass for the prompt but none for the scene, whose countdown needs just one.
    tickSeconds(5);
    tap({10, 10});
    EXPECT_TRUE(prompt());
    // Back answers no. Neither its press nor its release may reach the scene's own listener, even
    // though it closes the prompt.
    pressKey(Key::Back);
    tick();
    EXPECT_THAT(heard, ElementsAre("pay no"));
    EXPECT_EQ(inputs, 0);
    EXPECT_FALSE(timedOut);

    // The countdown still has its time to run, and goes off only now that the prompt is gone.
    tickSeconds(1);
    EXPECT_TRUE(timedOut);
}

TEST_F(Desktop, QuittingAsksFirstAndTheKeyThatAskedIsNoAnswer) {
    KivoSDK::onQuit();
    // Stands for letting go of the key that raised the question. The prompt has to survive it, or
    // the press below would find no button.
    EventDispatcher::instance().queueKey(KeyPhase::Released, Key::Back);
    tick(2);
    press(Prompt::kNoButton);
    EXPECT_FALSE(MainLoop::instance().isQuitting());

    KivoSDK::onQuit();
    tick();
    // Enter answers yes, once a tick has put the prompt up.
    pressKey(Key::Enter);
    EXPECT_TRUE(MainLoop::instance().isQuitting());
}

TEST_F(Desktop, AScriptAnswersLaterOrNever) {
    // No tick runs inside the loop, so each question has to keep the answer that was set when it
    // was asked. The silent round leaves no trace, and the other two arrive in the order asked.
    for (const Answer answer : {Answer::Silence, Answer::No, Answer::Yes}) {
        host->answerWith(answer);
        askForEverything();
    }
    EXPECT_THAT(heard, IsEmpty());
    tick(2);

    EXPECT_THAT(heard, ElementsAre("pay no", "video no", "login no", "pay yes", "video yes", "login yes"));
    EXPECT_FALSE(prompt());
}

/// A home on disk, whose saves fail while a FullDisk lives.
class DesktopWithSaves : public Desktop {
protected:
    DesktopWithSaves() { SavedValues::instance().open(home.path()); }

    /// Each one is a change for the next commit to save.
    void play() { SavedValues::instance().setInt("moves", ++moves_); }

    static std::string shownMessage() {
        // Needs a prompt on screen. A missing label, or a child of another type, gives an empty
        // text.
        const auto* message = dynamic_cast<Label*>(prompt()->getChildByName(Prompt::kMessageLabel));
        return message ? message->getString() : "";
    }

    support::TempDir home;

private:
    int moves_ = 0;
};

TEST_F(DesktopWithSaves, TheQuestionAboutLeavingNoLongerWarnsOfALossOnceSavesWorkAgain) {
    std::string warning;
    {
        const support::FullDisk full;
        play();
        tick();
        KivoSDK::onQuit();
        tick();
        // Copied while the disk is still full, because the open prompt changes its text once a
        // save succeeds.
        warning = shownMessage();
    }
    EXPECT_THAT(warning, HasSubstr("If you leave now, it is lost."));
    tick();
    EXPECT_EQ(shownMessage(), kAllSaved);
    // The question that the host remembers has to change along with the one on screen.
    EXPECT_EQ(host->lastQuestion().message, kAllSaved);
    press(Prompt::kYesButton);
    EXPECT_TRUE(MainLoop::instance().isQuitting());
}

TEST_F(DesktopWithSaves, ALeaveAnsweredToSavedProgressAsksAgainOnceSavesFail) {
    KivoSDK::onQuit();
    tick();
    EXPECT_EQ(shownMessage(), kAllSaved);
    std::string askedAgain;
    {
        const support::FullDisk full;
        play();
        tick();
        // This yes was given to a prompt that said all was saved. As that no longer holds, it must
        // not quit but bring up the question again with the warning.
        press(Prompt::kYesButton);
        // Had the game quit, there might be no prompt left to read.
        askedAgain = prompt() ? shownMessage() : "";
    }
    EXPECT_FALSE(MainLoop::instance().isQuitting());
    EXPECT_THAT(askedAgain, HasSubstr("If you leave now, it is lost."));
}

TEST_F(DesktopWithSaves, TheQuestionAboutLeavingFollowsTheSavesHoweverOftenTheyFailAndWorkAgain) {
    constexpr auto kLoss = "If you leave now, it is lost.";
    // The disk stays full for as long as the returned pointer is held, and reset() makes room
    // again. The change and the tick come after the disk is filled, so that there is a save to
    // fail.
    const auto failingAgain = [this] {
        auto full = std::make_unique<support::FullDisk>();
        play();
        tick();
        return full;
    };
    auto full = failingAgain();
    KivoSDK::onQuit();
    tick(2);
    EXPECT_THAT(shownMessage(), HasSubstr(kLoss));
    full.reset();
    tick();
    EXPECT_EQ(shownMessage(), kAllSaved);

    full = failingAgain();
    tick();
    EXPECT_THAT(shownMessage(), HasSubstr(kLoss));
    EXPECT_THAT(host->lastQuestion().message, HasSubstr(kLoss));
    full.reset();
    tick();
    EXPECT_EQ(shownMessage(), kAllSaved);

    // Leave is pressed in the tick after saves fail once more, in answer to a frame that said that all was saved.
    full = failingAgain();
    press(Prompt::kYesButton);
    EXPECT_FALSE(MainLoop::instance().isQuitting());
    EXPECT_THAT(shownMessage(), HasSubstr(kLoss));
    // The warning has been shown by now, so this second yes is an informed one and quits.
    press(Prompt::kYesButton);
    EXPECT_TRUE(MainLoop::instance().isQuitting());
}

}  // namespace
