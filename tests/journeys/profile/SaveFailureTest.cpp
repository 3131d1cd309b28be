#include "engine/base/Clock.h"
#include "engine/io/SavedValues.h"
#include "engine/platform/MainLoop.h"
#include "forms/profile/UIFormUnsaved.h"
#include "host/KivoSDK.h"
#include "player/profile/UserManager.h"
#include "support/files/FullDisk.h"
#include "support/journey/Journey.h"

namespace {

using testing::HasSubstr;
using zun::UIFormUnsaved;

constexpr auto kReason = "tb1";
constexpr auto kOkButton = "bt1";
constexpr auto kThanks = "tips_pay";
constexpr int kGemsInFirstPack = 10;

/// A disk that fills up while the game runs, and has room again later.
class SaveFailure : public support::Journey {
protected:
    /// The notice comes over the thanks for the purchase, whose gems could not be saved.
    void buyGemsAndReadTheNotice() {
        KivoSDK::reportPayment(PayType::FirstGemPack, PayStatus::Paid);
        game().until(UIFormUnsaved::kName);
        EXPECT_EQ(game().text(UIFormUnsaved::kName, kReason), "The disk is full.");
        closeWith(UIFormUnsaved::kName, kOkButton);
        closeWith(kThanks, "bt1");
    }
    void closeWith(const std::string& form, const std::string& button) {
        game().tap(form, button);
        game().untilClosed(form);
    }
    std::string quitQuestion() {
        game().back();
        return game().host().lastQuestion().message;
    }
    static bool isLeaving() { return engine::MainLoop::instance().isQuitting(); }
};

TEST_F(SaveFailure, ThePlayerIsToldOnceAndWarnedBeforeLeavingAndTheSaveCatchesUp) {
    startOnMap();
    const int gems = UserManager::instance().gems();
    {
        const support::FullDisk full;
        buyGemsAndReadTheNotice();
        game().wait(engine::kTicksPerSecond);
        EXPECT_FALSE(game().isOpen(UIFormUnsaved::kName)) << "once for each time it starts failing";
        EXPECT_THAT(quitQuestion(), HasSubstr("can't be saved: the disk is full. If you leave now, it is lost."));
    }
    game().wait(1);
    EXPECT_EQ(quitQuestion(), "Your progress is saved.");

    {
        const support::FullDisk fullAgain;
        buyGemsAndReadTheNotice();
    }
    game().wait(1);
    EXPECT_FALSE(engine::SavedValues::instance().failure());

    restart();
    EXPECT_EQ(UserManager::instance().gems(), gems + 2 * kGemsInFirstPack);
    EXPECT_EQ(problemsNaming("cannot save the game"), 2);
}

TEST_F(SaveFailure, ClosingTheWindowAsksWhatTheBackKeyAsksOnlyWhileProgressCantBeSaved) {
    startOnMap();
    DesktopHost& host = game().host();
    {
        const support::FullDisk full;
        buyGemsAndReadTheNotice();
        host.onWindowClosing();
        const Prompt::Texts asked = host.lastQuestion();
        EXPECT_FALSE(isLeaving());
        EXPECT_THAT(asked.message, HasSubstr("can't be saved"));
        quitQuestion();
        EXPECT_EQ(host.lastQuestion(), asked);
    }
    game().wait(1);
    EXPECT_FALSE(isLeaving());
    host.onWindowClosing();
    EXPECT_TRUE(isLeaving());
}

}  // namespace
