/*
 * Asks small drawn boards questions whose answers can be read off the drawing: which colour a bomb
 * should take, whether a run would form, what a blast reaches and whether a rope parts an area.
 * The side-effect tests call the counting methods directly, without playing a turn, and read the
 * shared maps those methods update.
 */
#include <gmock/gmock.h>

#include "support/board/TestBoard.h"

namespace {

using testing::ElementsAre;

std::vector<IntCoord> cellsOf(const std::vector<GameItemData*>& items) {
    std::vector<IntCoord> cells;
    for (const GameItemData* item : items) cells.push_back(item->position);
    return cells;
}

TEST(BoardQueries, AColourBombPrefersTheCommonestColourItCanReach) {
    // Red and green have two pieces each. The four blue ones are held, so they count for nothing
    // although blue is the commonest colour drawn.
    auto play = boardFrom({"G R G R BK BK", "# # # # BK Bd"});
    EXPECT_EQ(play.board().getBirdEliminateColor(), Colour::Red) << "the lower colour wins a tie";

    // With a bombFromPos set, this red no longer counts, and green leads by two to one.
    play.itemAt({0, 1}).bombFromPos = {4, 4};
    EXPECT_EQ(play.board().getBirdEliminateColor(), Colour::Green);
    EXPECT_THAT(play.board().getPosListOfColor(Colour::Blue), testing::IsEmpty());
}

TEST(BoardQueries, ARunGoesThroughALockButNotAFurball) {
    auto play = boardFrom({"R RL . G Gf"});
    EXPECT_TRUE(play.board().checkMatchQuick({0, 2}, Colour::Red));
    EXPECT_FALSE(play.board().checkMatchQuick({0, 2}, Colour::Green));
}

TEST(BoardQueries, AColumnBlastSkipsWhatIsHeldAndStopsAtACoin) {
    auto play = boardFrom({".", "L", ".", ".", "C", "."});
    // Below the start come rows 3 and 4, and the coin in row 4 is hit but shields row 5. Above it
    // the locked row 1 is left out, yet the blast goes on to row 0.
    EXPECT_THAT(cellsOf(play.board().getCloumnDestructibleItems({2, 0})),
                ElementsAre(IntCoord{3, 0}, IntCoord{4, 0}, IntCoord{0, 0}));
}

TEST(BoardQueries, ARopeDividesOnlyTheAreasItRunsThrough) {
    auto play = boardFrom({". .   .", ". w> ."});
    // The rope is on the right of {1, 1}. The first area has cells on both sides of it, while the
    // second ends at it.
    EXPECT_TRUE(play.board().areaDevidedByRope({0, 0}, {1, 2}));
    EXPECT_FALSE(play.board().areaDevidedByRope({0, 0}, {1, 1}));
}

TEST(SideEffects, AMatchReachesItsOwnSidesAndThoseFacingIt) {
    auto play = boardFrom({". . L ."});
    GameBoardLogic& board = play.board();
    const ItemSideEffectMap& effects = board.itemSideEffectMap;
    for (int col : {0, 1, 2}) board.matchGroupMap[{0, col}] = 1;

    board.countItemEffectSideForSwap();

    // One effect is the cell's own and the other comes from its matched neighbour {0, 1}, which
    // faces it.
    EXPECT_EQ(effects.get({0, 0}, TileSide::Right), 2);
    EXPECT_EQ(effects.get({0, 1}, TileSide::Right), 1) << "a locked piece gives nothing";
    EXPECT_EQ(effects.get({1, 0}, TileSide::Top), 1);
    EXPECT_TRUE(effects.empty({0, 3}));
}

TEST(SideEffects, ANeighbourLosesItsMarkWithItsLastEffect) {
    auto play = boardFrom({". ."});
    GameBoardLogic& board = play.board();
    board.sideEffectMarkMap[{0, 1}] = 1;
    // All sides include the right one, so the next call makes two effects towards {0, 1}, and both
    // must go before the mark does.
    board.addItemEffectSide({0, 0}, TileSide::All, true);
    board.addItemEffectSide({0, 0}, TileSide::Right, true);

    board.subItemEffectSide({0, 0}, TileSide::Right, true);
    // The inner parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ((board.sideEffectMarkMap[{0, 1}]), 1);
    board.subItemEffectSide({0, 0}, TileSide::Right, true);
    EXPECT_EQ((board.sideEffectMarkMap[{0, 1}]), 0);
}

}  // namespace
