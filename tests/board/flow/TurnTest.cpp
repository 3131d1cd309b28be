/*
 * Follows a turn from the swap or tap to the moment the board takes input again. Some tests step
 * frame by frame and record the states passed through, while others play a whole turn and compare
 * the picture, the move count or the outcome. Together they cover swaps that stand or fail, the
 * order in which board features act, and what happens when no move is left.
 */
#include <gmock/gmock.h>

#include "board/flow/StateMachine.h"
#include "board/modes/GameMode.h"
#include "support/board/TestBoard.h"
#include "support/board/Unrest.h"

namespace {

using testing::ElementsAre;
using enum GameStateId;

/// Steps until the board takes input again, and returns each state on the way with the frames spent in it.
std::vector<std::pair<GameStateId, int>> statesUntilInput(TestBoard& board) {
    std::vector<std::pair<GameStateId, int>> states;
    // The first step comes before the first check, and the frame on which input returns is not
    // counted. The frame limit ends the loop for a turn that does not finish.
    for (board.step(); !board.board().takesInput() && board.frames() < TestBoard::kMaxTurnFrames; board.step()) {
        const GameStateId state = board.board().stateMachine->currentState().value();
        // Frames in a row are added to one entry, but a state that is entered again later gets a
        // new one.
        if (states.empty() || states.back().first != state) states.emplace_back(state, 0);
        ++states.back().second;
    }
    return states;
}

TEST(Turn, ASwapThatStandsGoesOnToFallingAndTakesNoInputMeanwhile) {
    auto board = boardFrom({"R R G R"});
    ASSERT_TRUE(board.board().trySwapItem({0, 2}, {0, 3}));
    EXPECT_FALSE(board.board().trySwapItem({0, 1}, {0, 2}));
    EXPECT_THAT(statesUntilInput(board), ElementsAre(std::pair(Swap, 9), testing::Key(FallingMatch)));
    EXPECT_EQ(board.board().moveCount, 19);
}

TEST(Turn, ASwapThatFailsSlidesBackAndCostsNothing) {
    // The second board has a fence on the left of the G, between the two pieces. That swap is
    // accepted too and slides back, two frames sooner.
    for (auto [row, frames] : {std::pair{"R G V", 20}, {"R Gn< V", 18}}) {
        auto board = boardFrom({row});
        ASSERT_TRUE(board.board().trySwapItem({0, 0}, {0, 1}));
        EXPECT_THAT(statesUntilInput(board), ElementsAre(std::pair(Swap, frames))) << row;
        EXPECT_EQ(board.picture()[0], row);
        EXPECT_EQ(board.board().moveCount, 20);
    }
}

TEST(Turn, TappingASpecialSetsItOffForAMove) {
    auto board = boardFrom({"R- G S"});
    board.board().touchLineWrapItem({0, 0});
    ASSERT_TRUE(board.settle());
    EXPECT_EQ(board.picture()[0], "_ _ _");
    EXPECT_EQ(board.board().moveCount, 19);
}

TEST(Turn, TwoSpecialsThatOnlyChangePlacesCanMakeARun) {
    auto board = boardFrom({"R R G+butterfly-special R|"});
    board.swap({0, 2}, {0, 3});
    EXPECT_TRUE(board.itemAt({0, 0}).isEmpty);
}

TEST(Turn, FeaturesGoInTheirOrder) {
    // The dye comes before the belt, so the red piece leaves as a green one. The belt comes before the venom.
    auto board = boardFrom({"R+dye:G+b>) Cb>( # G", "# # # #", "Cb>)2 Rb>(2 # #", "V # # #"});
    board.passTurn();
    EXPECT_EQ(board.picture(), tidy({"C G # G", "# # # #", "V C # #", "V # # #"}));
}

TEST(Turn, AnInterruptRunsBetweenTwoFeaturesAndTheChainGoesOn) {
    // The dye turns the red piece green, the floor then collects it as green, and the venom still
    // takes the G at the end of the row.
    auto board = boardFrom({"R+dye:G+collect:G # V G"});
    board.passTurn();
    EXPECT_EQ(board.picture()[0], "_ # V V");
}

TEST(Turn, ABoardWithNoMoveIsReshuffledBeforeThePlayerGetsIt) {
    // With a spare move the board would have a move and no reshuffle would come.
    auto board = boardFrom({"R G B R G B R G B"}, {.spareMove = false});
    EXPECT_TRUE(board.board().takesInput());
    EXPECT_GT(board.frames(), kFramesPerSecond);
    EXPECT_EQ(support::unrestOf(board.board()), "");
    EXPECT_TRUE(board.board().hint.adviseShown());
}

TEST(Turn, ABoardThatNoReshuffleHelpsEndsTheLevel) {
    // The match takes three reds and leaves one green piece, which no reshuffle can turn into a
    // move. An order of three is filled by then; an order of four still lacks one.
    for (auto [needed, outcome] : {std::pair{3, Outcome::Won}, {4, Outcome::Lost}}) {
        auto board = boardFrom({"R R G R"}, {.orders = {{order::pieces(Colour::Red), needed}}, .spareMove = false});
        board.swap({0, 2}, {0, 3});
        EXPECT_EQ(board.outcome(), outcome);
        EXPECT_EQ(board.board().gameMode->failReason, outcome == Outcome::Lost ? "refresh" : "");
        EXPECT_EQ(board.screen().revivesOffered, outcome == Outcome::Lost ? 1 : 0);
    }
}

}  // namespace
