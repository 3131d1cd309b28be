/*
 * Launches the real game, sometimes repeatedly over the same saved profile, and checks what
 * start-up grants, how many ticks it takes and what it recounts.
 */
#include "common/LevelCatalogue.h"
#include "common/Tools.h"
#include "player/profile/UserManager.h"
#include "support/journey/Journey.h"

namespace {

using StartUp = support::Journey;

UserManager& user() {
    return UserManager::instance();
}

TEST_F(StartUp, ANewPlayerIsGivenBoostersOnce) {
    for (int launch = 1; launch <= 2; ++launch) {
        start();
        // A second grant on the second launch would turn these ones into twos.
        for (const int booster : {5, 6, 14, 13, 8, 10, 9}) EXPECT_EQ(user().getUserPropNumber(ItemType{booster}), 1);
        EXPECT_EQ(user().props().size(), 7u);
        EXPECT_EQ(user().statRef().firstEnterGameDay, Tools::getDayNumber());
    }
    EXPECT_THAT(problems(), testing::IsEmpty());
}

TEST_F(StartUp, TheTitleComesOnTheThirteenthUpdateAfterHalfASecondOfBlack) {
    constexpr int kBlackTicks = 30;
    // One that finds nothing to do yet, then twelve loading steps.
    constexpr int kLoaderUpdates = 13;
    start();
    EXPECT_EQ(game().ticks(), kBlackTicks + kLoaderUpdates);
}

TEST_F(StartUp, StarsAreRecountedOnceFromTheScoresBelowTheTopLevel) {
    start();
    const int twoStars = LevelCatalogue::instance().getMeta(1)->starScore2;
    // The first two rows share a score: level 1 counts once the top level is 2, but not while it
    // is 1. A score one point short of the threshold earns one star.
    const struct {
        int topLevel, score, stars;
    } cases[] = {{1, twoStars, 0}, {2, twoStars, 2}, {2, twoStars - 1, 1}, {1'000'000, twoStars, 2}};

    for (const auto& [topLevel, score, stars] : cases) {
        user().setTopLevelId(topLevel);
        user().setUserScore(1, score);
        user().setTotalStarCount(0);
        user().setIsCalculateStarCount(true);
        // The first restart recounts; were the second to add again, 2 stars would become 4.
        restart();
        restart();
        EXPECT_EQ(user().userRef().totalStarCount, stars) << "top level " << topLevel << ", score " << score;
    }
}

}  // namespace
