/*
 * Takes two rewards, the daily sign-in and a treat stage, through the same course: earn it, begin
 * the claim, quit, then claim it in full and quit again. The table supplies the steps that differ,
 * and the loop compares the saved balance after both restarts. The first comparison catches a
 * payment made too early, the second a missing or repeated one.
 */
#include <functional>

#include "journeys/map/MapJourney.h"
#include "player/GameData.h"
#include "player/offers/TreatManager.h"
#include "player/profile/UserManager.h"

namespace {

// Keys of the balances in the saved game, read back through savedInt.
constexpr auto kCoins = "UserDefault_SecondaryCurrency";
constexpr auto kGems = "UserDefault_PrimaryCurrency";

/// A reward on the map that the player has earned and not yet claimed: a quit while it is offered loses nothing, since
/// it is offered again at the next start.
class UnclaimedRewards : public MapJourney {};

TEST_F(UnclaimedRewards, AreOfferedAgainAfterAQuitAndPaidOnce) {
    const struct {
        const char* reward;
        std::function<void()> earn;
        const char* form;
        /// Leaves the claim half done, or not begun.
        std::function<void()> beginClaim;
        std::function<void()> claim;
        const char* balance;
        int paid;
    } cases[] = {
        {"the day's sign-in", [&] { user().setIsCanGetDailyGift(true); }, "sign_in",
         [&] {
             game().tap("sign_in", "bt1");
             EXPECT_FALSE(isShown("sign_in", "or18")) << "the stamp is on its way";
         },
         [&] {
             game().tap("sign_in", "bt1");
             game().until("tips_1");
             tapUntilClosed("tips_1", "bt2");
         },
         kCoins, 200},
        {"a reached stage of the treat, in time for its bonus",
         [&] {
             TreatManager::instance().openNextStage(36);
             // The top level is raised to the stage that was just opened, so the stage counts as
             // reached when the map opens.
             user().setTopLevelId(TreatManager::instance().nowTreatLevel());
             GameData::instance().levelId = 11;
         },
         "treat", [&] { game().until([&] { return isShown("treat", "bt3"); }, "the claim button"); },
         [&] {
             game().until([&] { return isShown("treat", "bt3"); }, "the claim button");
             game().wait(60);
             game().tap("treat", "bt3");
         },
         kGems, 12},
    };
    for (const auto& [reward, earn, form, beginClaim, claim, balance, paid] : cases) {
        SCOPED_TRACE(reward);
        startAt(41);
        earn();
        // Read after the reward is earned, so that only the claim can account for a difference.
        const int before = savedInt(balance);
        game().goToMap();
        game().until(form);
        beginClaim();

        restart();
        EXPECT_EQ(savedInt(balance), before);
        game().goToMap();
        game().until(form);
        claim();
        // The balance is read after another restart, which proves that the payment was saved. For
        // the sign-in it must be 200 higher; a second payment would make it 400.
        restart();
        EXPECT_EQ(savedInt(balance), before + paid);
    }
}

}  // namespace
