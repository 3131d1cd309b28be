/*
 * Checks the notation in which test boards are drawn. DrawnCell::parse turns the text of one cell
 * into a piece and its features or names a mistake, and BoardDrawing::drawInto fills a level from
 * whole rows. Some things depend on other cells, such as the corners of belts and roads, the pairs
 * of links and the producers, so they are tested on complete drawings.
 */
#include <gmock/gmock.h>

#include "support/board/TestBoard.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum TileConst;

LevelConfig draw(const BoardDrawing& drawing) {
    // The mode has to be one that digs, or the configuration would drop the ground rows that one
    // test reads.
    LevelGameData level{.gameModeName = "DigMove"};
    EXPECT_TRUE(drawing.drawInto(level).empty());
    return LevelConfig::create(1, level);
}

/// The number of each cell's kind of a family.
IntGrid kindsIn(const LevelConfig& level, TileRange family, IntCoord size) {
    IntGrid kinds(size.row);
    for (int row = 0; row < size.row; ++row) {
        for (int col = 0; col < size.col; ++col)
            kinds[row].push_back(static_cast<int>(level.tileGrid[row][col].getProperty(family)));
    }
    return kinds;
}

TEST(BoardDrawing, SymbolsWordsAndALegendSayTheSame) {
    // The three spellings are symbols, words, and a legend letter placed before the piece. The 3
    // after two fence arrows counts for both of them, giving FenceTop3 and FenceLeft3.
    for (const char* text : {"R-Li2n^<3", "R-+lock+ice:2+fence:^<3", "an^<3R-"}) {
        const auto cell = DrawnCell::parse(text, {{'a', "L ice:2"}});
        EXPECT_EQ(cell.mistake, "");
        EXPECT_EQ(cell.animalDef(), 0x82);
        EXPECT_THAT(cell.features, ElementsAre(Lock, Ice2, FenceTop3, FenceLeft3));
    }
}

TEST(BoardDrawing, SaysWhatIsWrongWithACell) {
    const std::pair<const char*, const char*> cases[]{
        {"RG", "two colours"}, {"SC", "two items"},    {"S6", "1 to 5"},      {"L2", "no number"}, {"ii2", "ice twice"},
        {"RS", "no colour"},   {"X-", "only a piece"}, {"#i", "a hole"},      {"b", "one arrow"},  {"w^n^", "a wall"},
        {"dye:7", "a colour"}, {"lok", "is no word"},  {"ice:x", "not take"},
    };
    for (const auto& [text, mistake] : cases) EXPECT_THAT(DrawnCell::parse(text).mistake, HasSubstr(mistake)) << text;
}

TEST(BoardDrawing, CornersFollowFromTheArrows) {
    // A cell's kind depends on where its belt comes from as well as on its arrow. The first two
    // cells both point right, but the first is fed from below and becomes corner 140, while the
    // second is the straight 133.
    EXPECT_EQ(kindsIn(draw({{"b> b> bv", "b^ b< b<"}}), tiles::kConveyors, {2, 3}),
              (IntGrid{{140, 133, 141}, {139, 132, 138}}));
    EXPECT_EQ(kindsIn(draw({{"E rv Z", ". r> r^"}}), tiles::kExploreRoads, {2, 3}),
              (IntGrid{{230, 242, 243}, {0, 237, 238}}));
}

TEST(BoardDrawing, PairsLinksByTheirNumbersAndFeedsEveryOtherColumnFromTheTop) {
    const auto level = draw({.rows = {"# ]2 ]1 s1", ". [1 [2 ."}, .producers = BoardDrawing::Producers::AlongTheTop});
    // A pair leads from the opening bracket to the closing bracket of the same number: [1 at {1,
    // 1} goes to ]1 at {0, 2}.
    EXPECT_THAT(level.portals, ElementsAre(CellPair{{1, 1}, {0, 2}}, CellPair{{1, 2}, {0, 1}}));
    // Column 0 starts with a hole, so its producer goes one row lower. Columns 1 and 2 are fed by
    // links and column 3 by the spout, so they get none.
    EXPECT_EQ(kindsIn(level, {Producer, Producer}, {2, 4}), (IntGrid{{0, 0, 0, 0}, {4, 0, 0, 0}}));
}

TEST(BoardDrawing, RowsBelowTheNinthAreTheGround) {
    Rows rows(kBoardSize, ".");
    rows.push_back("J2 G");
    const auto level = draw({rows});
    ASSERT_EQ(level.digTileGrid.size(), 1u);
    EXPECT_TRUE(level.digTileGrid[0][0].hasProperty(DigJewel2));
    // Ground rows are counted from 0 in digTileGrid, but specialAnimalAt counts on from the board,
    // so the same row is number 9 here.
    EXPECT_EQ(level.specialAnimalAt({kBoardSize, 1}), 16);
}

}  // namespace
