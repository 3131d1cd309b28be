/*
 * Gives the explorer steps, through life pieces in a run or by setting the count, lets the turn
 * pass and reads how far it came along the road.
 */
#include <gmock/gmock.h>

#include "support/board/TestBoard.h"

namespace {

const BoardSetup kExploring{.orders = {{order::kExplorer}}};

void walk(TestBoard& board, int steps) {
    // Sets the count directly, so a test needs no run of life pieces; the steps are taken while
    // the turn passes.
    board.board().exploreSteps = steps;
    board.passTurn();
}

// The run holds two life pieces, so the explorer goes two cells, and the coin and jar move back
// one each.
TEST(Explorer, TakesAStepForEachLifePieceAndLeavesThePiecesBehindIt) {
    auto board = boardFrom({"R& R& G R # # # # #", "#  #  # # # # # # #", "E Cr> Hr> Cr> Z"}, kExploring);
    board.swap({0, 2}, {0, 3});
    EXPECT_EQ(board.picture()[2], "C H E C Z");
}

TEST(Explorer, SpendsStepsOnWhatBarsTheRoad) {
    auto board = boardFrom({"E RLr> Z"}, kExploring);
    walk(board, 1);
    EXPECT_EQ(board.picture()[0], "E R Z");
    walk(board, 1);
    EXPECT_EQ(board.picture()[0], "R E Z");
}

TEST(Explorer, FollowsCornersToTheGoalAndDropsTheStepsLeftOver) {
    auto board = boardFrom({"E Cwvrv", "Z Hr<"}, kExploring);
    EXPECT_EQ(board.board().exploreRoad.facing(), TileSide::Left);
    // The road is three cells long, so two of the five steps are left over and must not stay for a
    // later turn.
    walk(board, 5);
    EXPECT_EQ(board.typeAt({1, 0}), GameItemType::Explorer);
    EXPECT_EQ(board.credited(order::kExplorer), 1);
    EXPECT_EQ(board.board().exploreSteps, 0);
}

TEST(Explorer, IgnoresRoadThatNothingLeadsTo) {
    auto board = boardFrom({"r> # # #", "#  # # #", "E Cr> Z #"}, kExploring);
    EXPECT_EQ(board.board().exploreRoad.facing(), TileSide::Right);
    walk(board, 1);
    EXPECT_EQ(board.picture()[2], "C E Z #");
}

TEST(Explorer, StepsWithNobodyToTakeThemDoNotHoldUpTheTurn) {
    auto board = boardFrom({"R"});
    walk(board, 2);
    EXPECT_TRUE(board.board().takesInput());
    EXPECT_EQ(board.board().exploreSteps, 0);
}

}  // namespace
