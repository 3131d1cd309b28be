/*
 * Checks how items come down columns, round corners and through portals, and where they stop.
 * boardFrom lets the board come to rest, so for many tests building it is the whole action. Others
 * break a blocker or a lock and step through the frames to look at speed, spacing and status on
 * the way. unrestOf answers with an empty string when the board is truly at rest, which a correct
 * picture alone would not prove.
 */
#include <gmock/gmock.h>

#include "board/rules/falling/FallingColumns.h"
#include "support/board/TestBoard.h"
#include "support/board/Unrest.h"

namespace {

using testing::ElementsAre;

// In the portal case the green piece leaves row 1 of column 0, comes out at the top of column 2
// and drops a row; the red one follows and stops above it. The cell under the entrance stays
// empty, because the portal takes what would have fallen there. Round a blocker, a piece slides
// down diagonally into a cell that cannot be filled from above.
TEST(Falling, ItemsFindTheirWayIntoEmptyCells) {
    const struct {
        const char* what;
        Rows before;
        Rows after;
    } cases[] = {
        {"straight down, in order", {"R", "G", "_", "_"}, {"_", "_", "R", "G"}},
        {"not across a hole", {"R", "#", "_"}, {"R", "#", "_"}},
        {"not through a fence", {"Rnv", "_"}, {"Rnv", "_"}},
        {"a locked piece stays and holds the rest", {"G", "RL", "_"}, {"G", "RL", "_"}},
        {"round a blocker", {"R S", "G _"}, {"_ S", "G R"}},
        {"not round it through a fence", {"R S", "G _n<"}, {"R S", "G _n<"}},
        {"from above before from the side", {"R G", "S _"}, {"R _", "S G"}},
        {"sideways into a column that nothing feeds", {"# _", "R _", "S _"}, {"# _", "_ _", "S R"}},
        {"not sideways into one that will be fed", {"# G", "R _", "S _w<", "# #"}, {"# _", "R _", "S G", "# #"}},
        {"through a portal", {"R # _]", "G[ # _", "_ # #"}, {"_ # R", "_ # G", "_ # #"}},
        {"through a hidden one", {"R{ # _}"}, {"_ # R"}},
        {"not out of a blocked portal", {"RL[ # _]"}, {"RL # _"}},
        {"round a lamp, from the left", {"R row-lamp G", "S _ S"}, {"_ +row-lamp G", "S R S"}},
    };
    for (const auto& [what, before, after] : cases) {
        auto board = boardFrom(before);
        EXPECT_EQ(board.picture(), tidy(after)) << what;
        EXPECT_EQ(support::unrestOf(board.board()), "") << what;
    }
}

// The empty cell has snow above it and a piece at either upper corner. Fixed seeds make the eight
// draws repeatable, and both colours must turn up among them. The set is sorted, so the matcher
// lists them in the order of Colour.
TEST(Falling, ChanceDecidesBetweenTwoCorners) {
    std::set<Colour> arrivals;
    for (int seed = 1; seed <= 8; ++seed)
        arrivals.insert(boardFrom({"R S G", "S _ S"}, {.seed = seed}).colourAt({1, 1}));
    EXPECT_THAT(arrivals, ElementsAre(Colour::Red, Colour::Green));
}

TEST(Falling, AnItemComesToRestOnALampAboveAnEmptyCell) {
    auto board = boardFrom({"R", "_", "row-lamp", "_"});
    EXPECT_EQ(board.colourAt({1, 0}), Colour::Red);
    EXPECT_TRUE(board.itemAt({1, 0}).canBeSwap());
}

TEST(Falling, AnItemThatWaitsForAPortalLandsWhenTheRoomBeyondItIsGone) {
    // The cell under the lamp draws the red piece into the portal, but nothing gets past the lamp.
    auto board = boardFrom({"R  # row-lamp+]", "_[ # _"});
    EXPECT_EQ(board.colourAt({1, 0}), Colour::Red);
    EXPECT_EQ(support::unrestOf(board.board()), "");
}

// Row 2 leads back to row 0, so while the ring has a free cell there is somewhere further to fall.
// Without the limit of one round the board would not come to rest.
TEST(Falling, ItemsInARingOfPortalsGoRoundOnceATurn) {
    auto board = boardFrom({"R]", "G", "_["});
    EXPECT_EQ(board.picture(), tidy({"_", "R", "G"}));
    board.use(PropId::Hammer, {1, 0});
    EXPECT_EQ(board.picture(), tidy({"_", "_", "G"}));
    EXPECT_EQ(support::unrestOf(board.board()), "");
}

TEST(Falling, ARingStandsStillWhileItsSpecialsAreSwapped) {
    auto board = boardFrom({"R-]", "G|", "_["});
    board.board().trySwapItem({1, 0}, {2, 0});
    board.stepUntil(
        [&] { return !board.board().destroyActionList.empty() || !board.board().fallingActionList.empty(); });
    // Whichever list fills first shows what the board does first. If falling began before the
    // blast, the swapped pair would move on round the ring instead of going off where it was put.
    EXPECT_FALSE(board.board().destroyActionList.empty());
    ASSERT_TRUE(board.settle());
    EXPECT_EQ(board.picture(), tidy({"_", "_", "_"}));
}

TEST(Falling, AChestHoldsItsItemUntilItHasOpened) {
    // The fence breaks with the same blow, and has the cell's blocking worked out again before the chest is done.
    auto board = boardFrom({"RKn>", "_"});
    board.use(PropId::Hammer, {0, 0});
    // The piece must arrive without its chest; released too early, it would fall with the chest
    // still on.
    EXPECT_EQ(board.itemAt({1, 0}).chest, TileConst::None);
    EXPECT_EQ(board.picture(), tidy({"_", "R"}));
}

TEST(Falling, BlockersFencesAndPortalsCutAColumn) {
    auto board = boardFrom({".", ".", "S", ".nv", ".[", ".", ".]", "."}, {.spareMove = false});
    // An entry holds the top row, the column and the length. Rows 0 and 1 end at the snow, which
    // belongs to no entry; the fence ends row 3, the portal entrance row 4, and the exit in row 6
    // begins a new column of two.
    EXPECT_THAT(board.board().fallingColumnList,
                ElementsAre(FallingColumn{0, 0, 2}, FallingColumn{3, 0, 1}, FallingColumn{4, 0, 1},
                            FallingColumn{5, 0, 1}, FallingColumn{6, 0, 2}));
}

// The producer in row 1 has another right above it, and the one in column 2 stands under a portal
// exit, so both are fed from the top. The one in row 3 lies below snow, which cuts it off, so it
// has to produce.
TEST(Falling, OnlyTheTopmostFeederOfAColumnProduces) {
    auto board = boardFrom({".p # .]  # .[", ".p # .p # #", "S  # #  # #", ".p # #  # #"});
    const auto& sources = board.board().fallingHelpMap;
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((sources[{0, 0}]), FallingSourceType::Product);
    EXPECT_EQ((sources[{1, 0}]), FallingSourceType::Top);
    EXPECT_EQ((sources[{3, 0}]), FallingSourceType::Product);
    EXPECT_EQ((sources[{1, 2}]), FallingSourceType::Top);
}

TEST(Falling, AProducerLetsWhatIsAboveItPassFirst) {
    auto board = boardFrom({"#", "C", "_p", "_"});
    EXPECT_EQ(board.typeAt({3, 0}), GameItemType::Coin);
    EXPECT_EQ(board.typeAt({2, 0}), GameItemType::Piece);
}

TEST(Falling, AStackFallsWithoutAStopAndKeepsItsSpacing) {
    auto board = boardFrom({"R", "G", "S", "_", "_", "_", "_"});
    // Adding the offset to the cell centre gives a height that runs on smoothly when an item
    // passes from one cell to the next.
    const auto heightOf = [&](Colour colour) {
        const GameItemData& item = *board.board().getItem([&](const auto& each) { return each.color == colour; });
        return cellCentre(item.position).y + item.offsetY;
    };
    ASSERT_TRUE(board.board().useProps(PropId::Hammer, {2, 0}));
    board.stepUntil([&] { return !board.board().fallingActionList.empty(); });

    const float floor = cellCentre({6, 0}).y;
    for (float last = heightOf(Colour::Green); last > floor; last = heightOf(Colour::Green)) {
        board.step();
        // A stack that stalls fails here and leaves the test, so the loop cannot run forever.
        ASSERT_LT(heightOf(Colour::Green), last);
        ASSERT_LE(last - heightOf(Colour::Green), FallSpeeds{}.fallMaxSpeed + 0.01f);
        ASSERT_NEAR(heightOf(Colour::Red) - heightOf(Colour::Green), kCellSize, 0.01f);
    }
}

TEST(Falling, ASlideTakesEightFramesAndIsHalfOverAfterFour) {
    auto board = boardFrom({"RL #", "#  _"});
    ASSERT_TRUE(board.board().useProps(PropId::Hammer, {0, 0}));
    const GameItemData& item = board.itemAt({1, 1});
    // The frame in which the target cell gets the item is the first of the slide. Two more make
    // three, the next makes four, and the last four make eight.
    board.stepUntil([&] { return !item.isEmpty; });

    board.step(2);
    EXPECT_FALSE(item.isHalfOver);
    board.step();
    EXPECT_TRUE(item.isHalfOver);
    // Negative, because the item comes from the left and is still half a cell short.
    EXPECT_EQ(item.offsetX, -kCellSize / 2);
    board.step(4);
    EXPECT_EQ(item.itemStatus, GameItemStatusType::Landed);
}

TEST(Falling, AnItemThatSurvivesAHitInMidAirStillComesDown) {
    auto board = boardFrom({"C3L", "_"});
    ASSERT_TRUE(board.board().useProps(PropId::Hammer, {0, 0}));
    GameItemData& coin = board.itemAt({1, 0});
    board.stepUntil([&] { return !coin.isEmpty; });
    // Stands in for a hit that did not destroy the coin. The status no longer says that it falls,
    // yet it must still reach the cell and settle.
    coin.itemStatus = GameItemStatusType::Hit;

    ASSERT_TRUE(board.settle());
    EXPECT_EQ(board.typeAt({1, 0}), GameItemType::Coin);
    EXPECT_EQ(support::unrestOf(board.board()), "");
}

}  // namespace
