/*
 * Checks what happens at a change of day: the daily counters, the number of days played and the
 * sign-in rewards. The tests drive a clock that starts at noon, where restartAfter() moves it and
 * starts the game again and pass() moves it within a running game. The rules are applied at a
 * start, so a test restarts before it looks for a change. The tests with time zones make the
 * calendar day jump ahead and back, and a day that was already seen must not count again.
 */
#include "player/profile/DailyRules.h"

#include "common/Time.h"
#include "common/Tools.h"
#include "support/player/PlayerTest.h"

namespace {

// The player is launched in the constructor, so each test begins on its first day, with that day
// already counted.
class DailyRules : public support::PlayerTest {
protected:
    DailyRules() { launch(); }

    /// As the sign-in form does.
    static void claim() {
        // Three steps make one claim: the level moves on to the next reward, today's is closed,
        // and the date from which the next may be had is saved. Without the date a later start
        // couldn't tell the next day from a missed one.
        user().addDailySignInLv(1);
        user().setIsCanGetDailyGift(false);
        user().setNextSignInDate(daily::signInDateText(Tools::getDayNumber() + 1));
    }
    /// The sign-in day that can be claimed; 0 if none can.
    static int dayOnOffer() { return user().extendRef().isCanGetDailySignInGift ? user().extendRef().signLevel : 0; }
    static int daysPlayed() { return user().statRef().allEnterGameDay; }
};

// Noon plus 12 hours less a second is 23:59:59, and pass(1) reaches midnight with the game
// running. Nothing clears then; only the next start does it, although no more time has passed.
TEST_F(DailyRules, CountersClearAtTheFirstStartAfterMidnight) {
    const auto counters = [] {
        const UserExtendRef& today = user().extendRef();
        return std::tuple(today.doubleCoin, today.shopCount, today.reviveCount, today.isPopExtraUI);
    };
    user().addDoubleCoinCount(2);
    user().setShopCount(3);
    user().addReviveCount(4);
    user().setPopExtraUI(true);

    restartAfter(12 * kSecondsPerHour - 1);
    pass(1);
    EXPECT_EQ(counters(), std::tuple(2, 3, 4, true));
    EXPECT_EQ(daysPlayed(), 1);

    restartAfter(0);
    EXPECT_EQ(counters(), std::tuple(0, 0, 0, false));
    EXPECT_EQ(daysPlayed(), 2);
    EXPECT_EQ(savedText("UserDefault_Day"), "739325");
}

TEST_F(DailyRules, ADayIsCountedOnceWhateverTheClockOrTheTimeZoneSays) {
    const auto doublings = [] { return user().extendRef().doubleCoin; };
    // In this notation the sign is reversed: LINT-14 is 14 hours ahead of UTC, so noon becomes
    // 2:00 on the next day.
    setTimeZone("LINT-14");
    restartAfter(0);
    EXPECT_EQ(daysPlayed(), 2) << "it is tomorrow there";
    user().addDoubleCoinCount(2);

    setTimeZone("UTC0");
    // Back to the day before, one more back, and on to the day that was seen in the east.
    for (const int days : {0, -1, 1, 1}) {
        restartAfter(days * kSecondsPerDay);
        // The steps add up to 0, -1, 0 and +1 days from the first date. The last is the date
        // already counted in the east, so the count stays at 2 and the doublings are kept.
        EXPECT_EQ(std::pair(daysPlayed(), doublings()), std::pair(2, 2)) << days << " days on";
    }
    restartAfter(kSecondsPerDay);
    EXPECT_EQ(std::pair(daysPlayed(), doublings()), std::pair(3, 0));
}

// Each pass takes 1 + 23 hours, so it ends at noon of the next day, and the restart after one hour
// shows that the same day offers nothing more. The eighth claim falls seven days after the start
// and names the day after it, hence 739332.
TEST_F(DailyRules, TheSignInGivesOneRewardADayAndStartsOverAfterAWeek) {
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        EXPECT_EQ(dayOnOffer(), day);
        claim();
        restartAfter(kSecondsPerHour);
        EXPECT_EQ(dayOnOffer(), 0);
        restartAfter(23 * kSecondsPerHour);
    }
    EXPECT_EQ(savedText("UserDefault_NextSignIndate"), "739332D_DailySignIn");
}

// The claim named tomorrow as the next date. A start one day later than that offers day 1 again
// instead of day 2.
TEST_F(DailyRules, AMissedDayBreaksTheStreak) {
    claim();
    restartAfter(2 * kSecondsPerDay);
    EXPECT_EQ(dayOnOffer(), 1);
}

// The second claim is made on the eastern tomorrow and so names the day after that. Back in UTC
// the dates 0, -1 and +1 from the start all lie before it and offer nothing; +2 is the named day
// and goes on with day 3, the streak unbroken.
TEST_F(DailyRules, NeitherTravelNorAClockSetBackGivesADayTwice) {
    claim();
    setTimeZone("LINT-14");
    restartAfter(0);
    EXPECT_EQ(dayOnOffer(), 2) << "it is tomorrow there";
    claim();

    setTimeZone("UTC0");
    for (const int days : {0, -1, 2}) {
        restartAfter(days * kSecondsPerDay);
        EXPECT_EQ(dayOnOffer(), 0);
    }
    restartAfter(kSecondsPerDay);
    EXPECT_EQ(dayOnOffer(), 3);
}

// A date that can't be read is treated like a broken streak: the next day offers day 1, where
// otherwise no day might ever match it.
TEST_F(DailyRules, ADamagedDateDoesNotEndTheSignInForGood) {
    claim();
    user().setNextSignInDate("rubbish");
    restartAfter(kSecondsPerDay);
    EXPECT_EQ(dayOnOffer(), 1);
}

}  // namespace
