/*
 * Fills the disk while the game runs and checks what the player is told, which purchases go
 * through and what is on record after a restart. A FullDisk lives in an inner block, and the end
 * of that block gives the room back. Inside it a paid gem pack makes a save fail, which brings up
 * the notice; outside it a tick has to pass before the tests expect the save to have caught up.
 */
#include <functional>

#include "engine/base/Clock.h"
#include "engine/io/SavedValues.h"
#include "engine/platform/MainLoop.h"
#include "forms/profile/UIFormUnsaved.h"
#include "host/KivoSDK.h"
#include "journeys/ShopJourney.h"
#include "player/offers/BankManager.h"
#include "player/profile/UserManager.h"
#include "support/files/FullDisk.h"

namespace {

using testing::HasSubstr;
using zun::UIFormUnsaved;

constexpr auto kReason = "tb1";
constexpr auto kOkButton = "bt1";
constexpr auto kThanks = "tips_pay";
constexpr int kGemsInFirstPack = 10;

/// A disk that fills up while the game runs, and has room again later.
class SaveFailure : public ShopJourney {
protected:
    /// The notice comes over the thanks for the purchase, whose gems could not be saved.
    void buyGemsAndReadTheNotice() {
        // The new gems are what there is to save, so this payment makes the save fail. Each call
        // adds 10 gems, which the tests count in their totals.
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
    // Read before the disk fills. Two packs are bought below, so the restarted game must have 2 *
    // 10 = 20 more.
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
        // Saving worked in between, so this counts as a new failure and the notice has to come a
        // second time.
        const support::FullDisk fullAgain;
        buyGemsAndReadTheNotice();
    }
    game().wait(1);
    EXPECT_FALSE(engine::SavedValues::instance().failure());

    restart();
    EXPECT_EQ(UserManager::instance().gems(), gems + 2 * kGemsInFirstPack);
    // One logged problem for each of the two spells on a full disk, however many saves were tried
    // in them.
    EXPECT_EQ(problemsNaming("cannot save the game"), 2);
}

TEST_F(SaveFailure, ClosingTheWindowAsksWhatTheBackKeyAsksOnlyWhileProgressCantBeSaved) {
    startOnMap();
    DesktopHost& host = game().host();
    {
        const support::FullDisk full;
        buyGemsAndReadTheNotice();
        host.onWindowClosing();
        // Copied, because the back key asks again below and the two sets of texts are compared.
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

/// The store would be paid for what the game could not keep. A "paid" for a purchase asked for before still pays.
TEST_F(SaveFailure, APurchaseTappedWhileProgressCantBeSavedWaitsAndATapOnceItCanIsAskedFor) {
    constexpr auto kWaits = UIFormUnsaved::kPurchaseWaitsName;
    constexpr auto kBankHold = "BankGemsHeldForPurchase";
    const struct {
        const char* form;
        std::function<void()> tapBuy;
        const char* request;
    } cases[] = {
        {"shop", [this] { tapCopy(*copiesOf("shoplist_1", "or2").at(0)->find("bt1")); }, "pay 110"},
        {"bank", [this] { game().tap("bank", "bt4"); }, "pay 8"},
    };
    startOnTitle();
    BankManager::instance().unlock();
    BankManager::instance().setPigGlodNum(50);
    const auto timesAsked = [this](const char* request) {
        return std::ranges::count(game().host().requests(), request);
    };
    int gems = 0;
    for (const auto& [form, tapBuy, request] : cases) {
        SCOPED_TRACE(form);
        open(form);
        game().wait(kTicksPerSecond + 10);
        const std::string held = engine::SavedValues::instance().getString(kBankHold);
        {
            const support::FullDisk full;
            buyGemsAndReadTheNotice();
            gems += kGemsInFirstPack;
            tapBuy();
            game().until(kWaits);
            EXPECT_EQ(game().text(kWaits, kReason), "The disk is full.");
            closeWith(kWaits, kOkButton);
            EXPECT_EQ(timesAsked(request), 0);
            EXPECT_EQ(engine::SavedValues::instance().getString(kBankHold), held) << "nothing held";
        }
        game().wait(1);
        ASSERT_FALSE(engine::SavedValues::instance().failure());
        // With no answer from the store this purchase pays nothing out, so the final total counts
        // just the two first packs, 10 + 10 = 20.
        game().host().answerWith(DesktopHost::Answer::Silence);
        tapBuy();
        game().wait(5);
        // One request in all: the tap made on the full disk was not sent as well.
        EXPECT_EQ(timesAsked(request), 1);
        EXPECT_FALSE(game().isOpen(kWaits));
    }
    restart();
    EXPECT_EQ(UserManager::instance().gems(), gems);
}

}  // namespace
