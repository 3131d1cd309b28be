/*
 * Checks that a lost life comes back after 1800 seconds, whether the game runs, is closed or has
 * its clock set back. The tests change lives through the user, move time with pass or
 * restartAfter, and compare the pair that shown() reads.
 */
#include "common/RefreshEvents.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "support/player/PlayerTest.h"

namespace {

class Lives : public support::PlayerTest {
protected:
    Lives() { launch(); }

    static UserEnergyRecoverManager& recovery() { return UserEnergyRecoverManager::instance(); }
    /// The lives, and the seconds on their countdown.
    static std::pair<int, int> shown() {
        // Zero seconds let the manager catch up before the values are read, without moving the
        // clock.
        pass(0);
        return {user().lives(), recovery().getCountdownSecondRemain()};
    }
};

TEST_F(Lives, ComeBackWhileTheGameIsClosed) {
    // From {1, 2000} one life returns after 1800 s and 200 s count towards the next, leaving 1600;
    // seven lives, above the full stock, are neither cut nor counted down.
    const struct {
        int lives, closedFor;
        std::pair<int, int> after;
    } cases[] = {{4, 100, {4, 1700}}, {4, 1800, {5, 0}},   {1, 2000, {2, 1600}},
                 {3, 4000, {5, 0}},   {0, 999999, {5, 0}}, {7, 4000, {7, 0}}};
    for (const auto& c : cases) {
        user().setEnergy(kFullLives);
        pass(0);
        user().setEnergy(c.lives);
        restartAfter(c.closedFor);
        EXPECT_EQ(shown(), c.after) << c.lives << " lives, " << c.closedFor << " s";
    }
}

TEST_F(Lives, TheFirstOneLostTakesItsWholeTime) {
    pass(1000);
    user().addEnergy(-1);
    EXPECT_EQ(shown(), std::pair(4, 1800));

    const int& refreshes = listenTo(refresh::kLife);
    pass(1799);
    EXPECT_EQ(refreshes, 0);
    pass(1);
    EXPECT_EQ(shown(), std::pair(5, 0));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(Lives, RestartingNeitherLosesNorRepeatsALife) {
    user().setEnergy(0);
    pass(2000);
    for (int restart = 0; restart < 2; ++restart) {
        restartAfter(0);
        EXPECT_EQ(shown(), std::pair(1, 1600));
    }
    // Only one life is left, so the second loss takes nothing, and the running 1600 s just drop to
    // 1500.
    user().addEnergy(-1);
    user().addEnergy(-1);
    restartAfter(100);
    EXPECT_EQ(shown(), std::pair(0, 1500));
}

TEST_F(Lives, AClockSetBackOnlyLengthensTheWaitAndATimeZoneNotEvenThat) {
    user().setEnergy(2);
    setTimeZone("JST-9");
    EXPECT_EQ(shown(), std::pair(2, 1800));
    // The moment of the next life stays put, so the wait grows from 1800 to 5800 s.
    restartAfter(-4000);
    EXPECT_EQ(shown(), std::pair(2, 5800));
    pass(5800);
    EXPECT_EQ(shown(), std::pair(3, 1800));
}

TEST_F(Lives, UnlimitedTimeAddsUpAndRunsOutOverARestart) {
    user().setEnergy(1);
    // The amount is in minutes: 1800 s less 60, plus 30, leave 1770.
    user().addUnlimitedEnergyTime(30);
    pass(60);
    user().addUnlimitedEnergyTime(0.5);
    EXPECT_EQ(shown(), std::pair(5, 1770));

    restartAfter(1769);
    EXPECT_EQ(shown(), std::pair(5, 1));
    EXPECT_TRUE(recovery().isUnlimited());
    pass(1);
    EXPECT_FALSE(recovery().isUnlimited());

    pass(500);
    user().addUnlimitedEnergyTime(1);
    EXPECT_EQ(shown(), std::pair(5, 60));
}

}  // namespace
