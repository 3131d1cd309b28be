/*
 * Plays single boosters on small boards written as text, one string to a row, and compares what is
 * left. Most tests build a board, use the booster on a cell and then read the picture, an item, a
 * credit or the outcome. The last one sets the start boosters in the services instead and has to
 * settle the board itself.
 */
#include <gmock/gmock.h>

#include "support/board/TestBoard.h"
#include "support/board/Unrest.h"

namespace {

// In the pictures "_" is a cell that has been emptied. The wrap reaches cells by steps, not in a
// square: from the corner, columns 0 to 3 of its own row go, but only 0 to 2 of the next, where
// row plus column is at most 3. The second force swap turns "R G R R" into "G R R R", and the run
// of three then breaks.
TEST(Boosters, ActOnTheBoardWithoutCostingAMove) {
    const struct {
        const char* what;
        PropId booster;
        Rows before;
        Rows after;
    } cases[] = {
        {"the hammer breaks one piece", PropId::Hammer, {"R G"}, {"_ G"}},
        {"or one layer", PropId::Hammer, {"S3 S"}, {"S2 S"}},
        {"a lock before its piece", PropId::Hammer, {"RL"}, {"R"}},
        {"with the floor and the fences", PropId::Hammer, {"Rhnv Gn<2"}, {"_ Gn<"}},
        {"and sets off a special", PropId::Hammer, {"R- G G"}, {"_ _ _"}},
        {"the cross takes a row and a column",
         PropId::CrossBlast,
         {"R S S", "S S S", "S S S"},
         {"_ _ _", "_ S S", "_ S S"}},
        {"the wrap reaches three cells far", PropId::WrapBlast, {"S S S S S", "S S S S S"}, {"_ _ _ _ S", "_ _ _ S S"}},
        {"the colour blast takes a colour", PropId::ColourBlast, {"R G R G G R"}, {"_ G _ G G _"}},
        {"and spreads a special over it", PropId::ColourBlast, {"R* # # # R S S S"}, {"_ # # # _ _ _ S"}},
        {"the force swap needs no run", PropId::ForceSwap, {"R G"}, {"G R"}},
        {"but plays one out", PropId::ForceSwap, {"R G R R"}, {"G _ _ _"}},
    };
    for (const auto& [what, booster, before, after] : cases) {
        auto board = boardFrom(before);
        // The second cell is the partner for the force swap; the same call serves all the cases.
        EXPECT_TRUE(board.use(booster, {0, 0}, {0, 1})) << what;
        EXPECT_EQ(board.picture(), tidy(after)) << what;
        EXPECT_EQ(board.board().moveCount, 20) << what;
        EXPECT_EQ(support::unrestOf(board.board()), "") << what;
    }
}

TEST(Boosters, TheHammerGrowsAFlowerFromAnyOfItsCells) {
    auto board = boardFrom({"T3 T3", "T3 T3"});
    // Hits the bottom right cell and reads the level at the top left, so the four cells have to
    // act as one flower.
    board.use(PropId::Hammer, {1, 1});
    EXPECT_EQ(board.itemAt({0, 0}).rafflesia.getLevel(), 2);
}

TEST(Boosters, TheCrossGrowsTheFlowerThatItIsAimedAtOnce) {
    auto board = boardFrom({"T3 T3", "T3 T3"});
    // The row and column through (0, 0) cover three of the flower's four cells, yet the level must
    // be the same as after one blow of the hammer.
    board.use(PropId::CrossBlast, {0, 0});
    EXPECT_EQ(board.itemAt({0, 0}).rafflesia.getLevel(), 2);
}

TEST(Boosters, TheColourBlastSpreadsEachKindOfSpecial) {
    for (auto [row, key] : {std::pair{"R| # R", order::kLineBlaster},
                            {"R* # R", order::kWrap},
                            {"R+butterfly-special # R # C", order::kButterfly}}) {
        // Each row has the special and one more red, kept apart by "#", so they can't meet as a
        // run. The level's only order is for that kind of special, and exactly one credit is
        // expected.
        auto board = boardFrom({row}, {.orders = {{key}}});
        board.use(PropId::ColourBlast, {0, 0});
        EXPECT_EQ(board.credited(key), 1) << row;
    }
}

TEST(Boosters, AForceSwapOntoAnExitCollectsTheIngredient) {
    auto board =
        boardFrom({"I e"}, {.mode = GameModeId::DropDown, .edit = [](LevelGameData& level) { level.ingredients = 1; }});
    // The ingredient starts right beside the exit and the level asks for just one, so this single
    // swap has to win.
    board.use(PropId::ForceSwap, {0, 0}, {0, 1});
    EXPECT_EQ(board.outcome(), Outcome::Won);
}

TEST(Boosters, TheReshuffleGivesTheBoardStraightBack) {
    for (PropId id : {PropId::Reshuffle, PropId::SpareReshuffle}) {
        const Rows rows{"R G B R G B R G B", "V # # # # # # # #"};
        auto board = boardFrom(rows);
        ASSERT_TRUE(board.use(id));
        // Being accepted is not enough: the pieces must really lie differently from before.
        EXPECT_NE(board.picture(), rows);
        EXPECT_EQ(support::unrestOf(board.board()), "");
    }
}

TEST(Boosters, AReshuffleThatWouldMoveNoPieceIsRefused) {
    auto board = boardFrom({"RL RL C RX"});
    EXPECT_FALSE(board.use(PropId::Reshuffle));
    // A refusal must not leave the board waiting for a turn that never started.
    EXPECT_TRUE(board.board().takesInput());
}

TEST(Boosters, ThoseChosenBeforeTheLevelAllActTogether) {
    auto board = boardFrom({"R G R G"});
    // Has to be set before `usePrevProps`, which takes no arguments and applies this choice.
    board.services().selectedProps = {PropId::StartMoves, PropId::StartLine, PropId::StartColourBomb,
                                      PropId::StartWrap};
    ASSERT_TRUE(board.board().usePrevProps());
    ASSERT_TRUE(board.settle());

    std::vector<Special> specials;
    for (int col = 0; col < 4; ++col) specials.push_back(board.specialAt({0, col}));
    // The order is left open, since the boosters choose their own cells. Four cells for three
    // specials must leave exactly one plain piece, so no special may replace another.
    EXPECT_THAT(specials, testing::UnorderedElementsAre(Special::None, testing::Truly(isLineBlaster), Special::Wrap,
                                                        Special::ColourBomb));
    // Three more than the 20 moves that the first test expects on a board from the same helper.
    EXPECT_EQ(board.board().moveCount, 23);
    EXPECT_EQ(support::unrestOf(board.board()), "");
}

}  // namespace
