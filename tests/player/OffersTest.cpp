/*
 * Checks when three timed offers open, end and return, and which refresh events they send. The
 * first fixture launches the game and drives the manager singletons directly, with restarts and
 * clock changes between the steps, so deadlines and flags have to survive being saved. The second
 * puts a map and bare dialogs on screen to see which forms the same managers open and close.
 */
#include "common/RefreshEvents.h"
#include "player/GameData.h"
#include "player/offers/BankManager.h"
#include "player/offers/FirstValueGiftManager.h"
#include "player/offers/TreatManager.h"
#include "support/component/UiTest.h"
#include "support/player/PlayerTest.h"

namespace {

TreatManager& treat() {
    return TreatManager::instance();
}

BankManager& bank() {
    return BankManager::instance();
}

FirstValueGiftManager& pack() {
    return FirstValueGiftManager::instance();
}

class Offers : public support::PlayerTest {
protected:
    Offers() { launch(); }
};

TEST_F(Offers, NothingRunsUntilItIsOffered) {
    const int& mapRefreshes = listenTo(refresh::kMapOffers);
    const int& treatRefreshes = listenTo(refresh::kTreatTimer);
    pass(30 * kSecondsPerDay);
    EXPECT_FALSE(treat().isOpen() || bank().isOpen() || pack().isOpen());
    EXPECT_EQ(mapRefreshes + treatRefreshes, 0);
}

TEST_F(Offers, TheTreatGoesThroughItsStagesAndThenCloses) {
    for (const auto& [level, stage] : treat().stages()) {
        // Raised before each opening so that the check below proves that opening a stage clears
        // it.
        treat().setHasLimit(true);
        ASSERT_TRUE(treat().openNextStage(user().topLevel()));
        EXPECT_EQ(treat().nowTreatLevel(), level);
        // The clock stands still throughout the loop, so each stage counts its minutes from noon.
        EXPECT_EQ(treat().deadline(), kNoon + stage.minutes * kSecondsPerMinute);
        EXPECT_FALSE(treat().hasLimit());
        // Reaching the stage's own level is what lets the next turn open the following stage;
        // after the last one nothing is left to open and the treat closes.
        user().setTopLevelId(level);
    }
    EXPECT_FALSE(treat().openNextStage(user().topLevel()));
    EXPECT_FALSE(treat().isOpen());
}

TEST_F(Offers, ATreatsTimeRunsWhileTheGameIsClosedAndEndsWithOneEvent) {
    treat().openNextStage(8);
    restartAfter(treat().secondsLeft() - 90);
    pass(0);
    EXPECT_EQ(treat().getReduTimmer(), "01:30");
    EXPECT_EQ(treat().startLevel(), 8);

    // The time runs out while the game is closed, yet the listener, added after the restart, still
    // gets its one event on the next tick.
    restartAfter(90);
    const int& refreshes = listenTo(refresh::kTreatTimer);
    tickSeconds(1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(treat().getReduTimmer(), "");
    EXPECT_TRUE(treat().isOpen()) << "the first reward can still be earned";

    // The old deadline would now lie about an hour ahead again, so the end has to be remembered
    // rather than worked out from the clock.
    restartAfter(-kSecondsPerHour);
    pass(0);
    EXPECT_EQ(treat().secondsLeft(), 0) << "setting the clock back does not revive it";
}

TEST_F(Offers, TheBanksPictureFollowsItsGems) {
    using enum BankManager::State;
    // The pairs sit on both sides of each limit: 35 and 36 gems, then 59 and 60; only zero counts
    // as empty.
    for (const auto& [gems, state] :
         {std::pair{0, Empty}, {1, Filling}, {35, Filling}, {36, Heavy}, {59, Heavy}, {60, Full}}) {
        bank().setPigGlodNum(gems);
        EXPECT_EQ(bank().getNowBankState(), state) << gems;
    }
}

TEST_F(Offers, AnUnboughtBankEmptiesAndRestsForFiveDays) {
    bank().unlock();
    bank().setPigGlodNum(40);
    restartAfter(3 * kSecondsPerDay);
    pass(0);
    // Three of the five open days have passed, and the gems stay until the window ends.
    EXPECT_EQ(bank().getReduTimmer(), "2 days");
    EXPECT_EQ(bank().gems(), 40);

    restartAfter(2 * kSecondsPerDay);
    pass(0);
    EXPECT_EQ(std::tuple(bank().isOpen(), bank().gems(), bank().isTimeOverBoard()), std::tuple(false, 0, true));

    const int& mapRefreshes = listenTo(refresh::kMapOffers);
    // The rest lasts to the exact second: one second short the bank is still closed, then it
    // opens, drops the time-over flag and refreshes the map once.
    pass(5 * kSecondsPerDay - 1);
    EXPECT_FALSE(bank().isOpen());
    pass(1);
    EXPECT_EQ(std::tuple(bank().isOpen(), bank().isTimeOverBoard(), mapRefreshes), std::tuple(true, false, 1));
}

TEST_F(Offers, ABoughtBankRestsForTenDays) {
    bank().unlock();
    bank().setPigGlodNum(40);
    const int& purchases = listenTo(refresh::kBankBought);
    bank().resettingTimmerAndData(BankManager::WindowEnd::Bought);
    tick();
    EXPECT_EQ(purchases, 1);

    restartAfter(10 * kSecondsPerDay - 1);
    pass(0);
    // A purchase leaves no time-over notice, unlike an expiry, and the rest is ten days instead of
    // five.
    EXPECT_FALSE(bank().isOpen() || bank().isTimeOverBoard());
    pass(1);
    EXPECT_TRUE(bank().isOpen());
    EXPECT_EQ(bank().gems(), 0);
}

TEST_F(Offers, TheFirstPackLastsThreeDaysAndNeverReturns) {
    pack().offerOnce();
    restartAfter(kSecondsPerDay);
    // A second offer while the pack runs must not restart it: one of three days is gone, so 48
    // hours remain.
    pack().offerOnce();
    pass(0);
    EXPECT_EQ(pack().getReduTimmer(), "48:00:00");

    restartAfter(2 * kSecondsPerDay);
    const int& mapRefreshes = listenTo(refresh::kMapOffers);
    tickSeconds(1);
    EXPECT_EQ(mapRefreshes, 1);

    // The clock is back inside the old three days, but a pack that has ended cannot be offered
    // again.
    restartAfter(-2 * kSecondsPerDay);
    pack().offerOnce();
    EXPECT_FALSE(pack().isOpen());
}

TEST_F(Offers, TheFirstPackMayPopUpOnceForEachNewDay) {
    pack().offerOnce();
    pack().setIsCanPop(false);
    // Time starts at noon, so twelve hours less one second is the last second before midnight.
    pass(12 * kSecondsPerHour - 1);
    EXPECT_FALSE(pack().isCanPop());
    pass(1);
    EXPECT_TRUE(pack().isCanPop());

    pack().setIsCanPop(false);
    // Going back to 23:00 and waiting an hour crosses a midnight that has already been used, so it
    // gives no second pop-up.
    restartAfter(-kSecondsPerHour);
    pass(0);
    pass(kSecondsPerHour);
    EXPECT_FALSE(pack().isCanPop()) << "the same midnight again";
}

class OfferForms : public support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Empty dialogs are enough, since the tests only ask whether a form is open.
        constexpr auto kDialog = "{use: dialog, content: []}";
        load({{"layouts/map.yaml", "children: [{use: plate}]"},
              {"layouts/bank.yaml", kDialog},
              {"layouts/bank_02.yaml", kDialog},
              {"layouts/first_gift.yaml", kDialog}});
        ui().runWithFormByName("map");
    }
};

TEST_F(OfferForms, AnExpiredBankClosesItsFormAndTellsThePlayerOnTheMap) {
    ui().popUpFormByName("bank");
    bank().resettingTimmerAndData(BankManager::WindowEnd::Expired);
    tickSeconds(1);
    EXPECT_FALSE(ui().isPopUpFormExit("bank"));
    // This second form carries the news of the expiry; once it is up, the time-over flag is
    // cleared so that the news is not told twice.
    EXPECT_TRUE(ui().isPopUpFormExit("bank_02"));
    EXPECT_FALSE(bank().isTimeOverBoard());
}

TEST_F(OfferForms, TheNewsWaitsWhileTheSceneIsChanging) {
    GameData::instance().isSwitchRunning = true;
    bank().resettingTimmerAndData(BankManager::WindowEnd::Expired);
    EXPECT_FALSE(ui().isPopUpFormExit());
    EXPECT_TRUE(bank().isTimeOverBoard());
}

TEST_F(OfferForms, ClosingTheFirstPackClosesItsForm) {
    // Asserted first, because the final check would also pass if the form had never opened.
    ASSERT_TRUE(ui().popUpFormByName("first_gift"));
    pack().closeFirstValue();
    tickSeconds(1);
    EXPECT_FALSE(ui().isPopUpFormExit());
}

}  // namespace
