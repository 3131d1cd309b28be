/*
 * Plays one match that wins or loses the level and follows what comes after it. A win waits, turns
 * the moves left into points and reports the score once; a skip may come before or after that
 * report. A loss offers a revive, which either goes on with the level or ends it again. The
 * fixture's playOneMove sets up both cases through the number of reds wanted and the moves
 * allowed.
 */
#include <gmock/gmock.h>

#include "support/board/TestBoard.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr OrderKey kRed = order::pieces(Colour::Red);
// Frames from the end of the winning move to the report.
constexpr int kFramesToBonus = 48;

class EndOfLevel : public testing::Test {
protected:
    /// Makes the board's one match of three reds.
    void playOneMove(int wantedReds, int moves) {
        play.emplace(Rows{"R R G R Y* B% P"}, BoardSetup{.orders = {{kRed, wantedReds}}, .moves = moves});
        play->swap({0, 3}, {0, 2});
        // The winning move has shown its own count, so the list is emptied to leave what comes
        // afterwards.
        play->screen().movesShown.clear();
    }

    // Empty until playOneMove is called, because the board depends on that call's arguments.
    std::optional<TestBoard> play;
};

TEST_F(EndOfLevel, AWinCashesInTheMovesLeftAndIsReportedOnce) {
    playOneMove(3, 4);
    // One of the four moves is spent, and the three left are worth 1500 each, 4500 in all.
    const int finalScore = play->score() + 3 * 1500;

    // One frame short of the bonus, so nothing may be reported yet.
    play->step(kFramesToBonus - 1);
    EXPECT_THAT(play->screen().passedScores, IsEmpty());
    play->step(kFramesPerSecond);

    EXPECT_THAT(play->screen().passedScores, ElementsAre(finalScore));
    EXPECT_THAT(play->screen().movesShown, ElementsAre(2, 1, 0));
    EXPECT_EQ(play->board().winMoveCount, 3);
    EXPECT_EQ(play->board().gamePlayStatus, GamePlayStatus::Passed);
}

TEST_F(EndOfLevel, ASkipAfterTheReportOnlyEndsTheCountdown) {
    playOneMove(3, 10);
    play->step(kFramesToBonus);
    const int reported = play->score();

    // This is the board's own settle, the player's skip, and not the test board's settle used for
    // the revive. The report already contained the bonus, so the skip must not add to the score.
    play->board().settle();
    play->step(kFramesPerSecond);

    EXPECT_THAT(play->screen().passedScores, ElementsAre(reported));
    EXPECT_EQ(play->score(), reported);
    EXPECT_EQ(play->board().moveCount, 0);
}

TEST_F(EndOfLevel, ASkipBeforeTheReportCashesInMovesAndPieces) {
    playOneMove(3, 3);
    // Left on the board: two plain pieces, a wrap, a butterfly, and the two colour bombs of the spare move.
    const int finalScore = play->score() + 2 * 1700 + 2 * 10 + 200 + 2 * 300;

    play->board().settle();
    // Twice the usual wait gives a second report time to show up if the skip had left one pending.
    play->step(2 * kFramesToBonus);

    EXPECT_THAT(play->screen().passedScores, ElementsAre(finalScore));
    EXPECT_EQ(play->score(), finalScore);
}

TEST_F(EndOfLevel, AReviveGoesOnWithALostLevel) {
    playOneMove(4, 1);
    EXPECT_EQ(play->outcome(), Outcome::Lost);
    EXPECT_EQ(play->screen().revivesOffered, 1);

    play->board().resurrect(5);
    EXPECT_TRUE(play->settle());

    EXPECT_TRUE(play->board().takesInput());
    EXPECT_THAT(play->screen().movesShown, ElementsAre(5));
    EXPECT_EQ(play->services().revives, 1);
}

TEST_F(EndOfLevel, AReviveWithoutMovesEndsTheLevelAgain) {
    playOneMove(4, 1);
    play->board().resurrect(0);
    // The first offer came with the loss and the second comes because zero moves leave nothing to
    // play.
    EXPECT_EQ(play->screen().revivesOffered, 2);
}

TEST(Moves, ADryRunOrAFailedSwapCostsNone) {
    auto play = boardFrom({"R R G R Y"});
    // The last argument makes this a trial: it says that the swap would match but does not spend a
    // move.
    EXPECT_TRUE(play.board().SwapedItemAndMatch({0, 3}, {0, 2}, false));
    EXPECT_FALSE(play.swap({0, 3}, {0, 4}));

    EXPECT_EQ(play.board().moveCount, 20);
    EXPECT_FALSE(play.board().lastSwapPair);
}

}  // namespace
