/*
 * Tables of single hits: what a match or a blast does to one item, what it scores and which order
 * it credits. Each case puts its item into a fixed row, makes the same swap, lets the board come
 * to rest and compares the one cell, the score beyond the fixed part and the credit. Separate
 * tests cover effects that span several cells, such as gold, flowers and batteries, or that must
 * count just once.
 */
#include <gtest/gtest.h>

#include "support/board/TestBoard.h"

// Most of these boards are one row high, so that nothing falls.

namespace {

struct Hit {
    std::string before;
    std::string after;
    int score;  ///< Besides that of the match or the blaster.
    // The default means that no credit is expected, and expectOutcome then skips that check.
    OrderKey credit = order::kSnail;
};

// The credited order is also the board's order, so that the hit has something to count towards.
// Batteries start with a charge of 9.
BoardSetup setupFor(const Hit& hit, GameModeId mode = GameModeId::Order) {
    return {.mode = mode, .orders = {{hit.credit}}, .edit = [](LevelGameData& level) { level.chargeBombEnergy = 9; }};
}

// The parameter baseScore is what the fixed match or blaster earns by itself, so hit.score holds
// only what the tested cell adds.
void expectOutcome(TestBoard& board, const Hit& hit, IntCoord pos, int baseScore) {
    EXPECT_EQ(splitMarks(board.picture()[pos.row])[pos.col], hit.after);
    EXPECT_EQ(board.score() - baseScore, hit.score);
    if (hit.credit != order::kSnail) {
        EXPECT_EQ(board.credited(hit.credit), 1);
    }
    // Catches an item that looks right but is left in an unfinished state, which would keep the
    // board busy.
    EXPECT_TRUE(board.board().isItemAllStable());
}

TEST(MatchHits, OnTheCellNextToIt) {
    // A layered item loses one layer per match. An item can also score and stay as it is, as "Gd"
    // and "U" do, and "M" turns into the colour of the match.
    const Hit hits[]{
        {"S3", "S2", 100},
        {"S", "_", 100, order::kSnow},
        {"C3", "C2", 0},
        {"C", "_", 100, order::kCoin},
        {"V", "_", 100, order::kVenom},
        {"GK2", "GK", 10},
        {"GK", "G", 10},
        {"WK", "_", 10, order::kCrown},
        {"Gf", "G", 100, order::kGreyFurball},
        {"H", "_h", 100},
        {"Hh", "_h", 100, order::kHoneyPuddle},
        {"D2", "D", 100},
        {"D", "_", 100},
        {"J2", "J", 1500},
        {"Gd", "Gd", 400},
        {"U", "U", 5},
        {"M", "R", 0},
        {"Gn>2", "Gn>", 100},
        {"Sn>", "S", 100},
        // Out of a match's reach.
        {"GF", "GF", 0},
        {"GL", "GL", 0},
        {"Gimh", "Gimh", 0},
        {"Q", "Q", 0},
        {"S+flip-closed", "S", 0},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.before);
        auto board = boardFrom({hit.before + " R R . R"}, setupFor(hit));
        // Brings the last red next to the other two, so the run covers columns 1 to 3 and touches
        // column 0 from the side.
        board.swapAndRest({0, 4}, {0, 3});
        expectOutcome(board, hit, {0, 0}, 30);
    }
}

TEST(MatchHits, OnItsOwnCells) {
    // The tested cell is part of the run here, so its own 10 points are in the table and the base
    // is just the 20 of the other two. A lock takes the hit in place of the piece: "RLi" becomes
    // "Ri".
    const Hit hits[]{
        {"Ri2", "_i", 10 + 100},
        {"Ri", "_", 10 + 100},
        {"Rm", "_", 10 + 100, order::kMoss},
        {"Rh", "_", 10 + 100, order::kHoneyPuddle},
        {"RLi", "Ri", 10 + 100},
        {"RX", "_", 100},
        {"Rn>", "_", 10},
        {"R&", "_", 0},
        {"R+wrap-lamp", "R+wrap-lamp", 0},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.before);
        auto board = boardFrom({hit.before + " R . R"}, setupFor(hit));
        board.swapAndRest({0, 3}, {0, 2});
        expectOutcome(board, hit, {0, 0}, 20);
    }
}

TEST(MatchHits, SnowChestsAndBallsTakeAHitFromEachNeighbourAndCoinsOnlyOne) {
    for (const auto& [before, after] : {std::pair{"S3", "S"}, {"GK3", "GK"}, {"U", "_"}, {"C3", "C2"}}) {
        auto board = boardFrom({"R .   R R",  //
                                "# R   " + std::string(before) + "w<v #", "# R   # #"});
        // The red moves to the corner of a row of three and a column of three. The tested cell
        // touches the run from above and from the left, so "S3" loses two layers, but "C3" only
        // one.
        board.swapAndRest({0, 0}, {0, 1});
        EXPECT_EQ(splitMarks(board.picture()[1])[2], after);
    }
}

TEST(MatchHits, AFullLampStaysFull) {
    auto board = boardFrom({"R+row-lamp R . R"});
    // Set by hand to the limit, so that the match would push it over if the level were not capped.
    board.itemAt({0, 0}).lampLevel = GameItemData::kFullLampLevel;
    board.swapAndRest({0, 3}, {0, 2});
    EXPECT_EQ(board.itemAt({0, 0}).lampLevel, GameItemData::kFullLampLevel);
}

TEST(MatchHits, GoldSpreadsThroughTheGroupAndOnAlongItsBlast) {
    auto board = boardFrom({"Rg R- . R . . S"}, {.orders = {{order::kGoldFloor}}});
    // Only the first cell is gold before. The run passes it on to columns 0 to 2, and the blaster
    // in the run carries it through to the snow in column 6.
    board.swap({0, 3}, {0, 2});
    EXPECT_EQ(board.picture(), tidy({"_g _g _g _g _g _g _"}));
    EXPECT_EQ(board.credited(order::kGoldFloor), 5);
}

TEST(MatchHits, AGroupGrowsARafflesiaOnceAndTheLastHitClearsIt) {
    // The flower fills two by two cells, with its level on the first mark. The run above touches
    // both of its upper parts, which must still count as one hit: "T3" drops to 2, not 1.
    const auto matchAbove = [](const std::string& flower) { return Rows{"R R . R", flower + " T # #", "T T # #"}; };
    const BoardSetup setup{.orders = {{order::kRafflesia}, {order::kRafflesiaHit}}};

    auto young = boardFrom(matchAbove("T3"), setup);
    young.swap({0, 3}, {0, 2});
    EXPECT_EQ(young.itemAt({1, 0}).rafflesia.getLevel(), 2);
    EXPECT_EQ(young.credited(order::kRafflesiaHit), 1);
    EXPECT_EQ(young.credited(order::kRafflesia), 0);

    auto old = boardFrom(matchAbove("T1"), setup);
    old.swap({0, 3}, {0, 2});
    // At level 1 the same single hit clears all four cells, and it is then credited as a flower.
    EXPECT_EQ(old.picture(), tidy({"_ _ _ .", "_ _ # #", "_ _ # #"}));
    EXPECT_EQ(old.credited(order::kRafflesia), 1);
}

TEST(MatchHits, PiecesOfItsColourDrainABatteryWhichThenBlasts) {
    const auto play = [](int charge) {
        // The red battery is cut off from the run by a hole, so it drains by colour and not by
        // touch. Three reds take a charge of 4 to 1 and leave the snow alone; from 3 it reaches 0
        // and its blast clears the snow. The green battery loses nothing.
        auto board = boardFrom({"R R . R # R! # S G!"},
                               {.edit = [=](LevelGameData& level) { level.chargeBombEnergy = charge; }});
        board.swapAndRest({0, 3}, {0, 2});
        return std::tuple{board.itemAt({0, 5}).batteryCharge, board.itemAt({0, 8}).batteryCharge, board.typeAt({0, 7})};
    };
    EXPECT_EQ(play(4), std::tuple(1, 4, GameItemType::Snow));
    EXPECT_EQ(play(3), std::tuple(0, 3, GameItemType::None));
}

/// The points of "R- R . R" matched: the blaster, two pieces, and the blast's hit on the piece that was swapped away.
constexpr int kBlasterScore = 200 + 20 + 10;

TEST(BlastHits, OnACellInItsPath) {
    // Many of these hits score one and a half times what a match gives: 150 against 100 for "S2",
    // 15 against 10 for "GK2", 2250 against 1500 for a "J". Others, such as "Gd" and "U", score
    // the same either way.
    const Hit hits[]{
        {"G", "_", 10, order::pieces(Colour::Green)},
        {"GX", "_", 100, order::pieces(Colour::Green)},
        {"S2", "S", 150},
        {"S", "_", 150, order::kSnow},
        {"C2", "C", 100},
        {"C", "_", 100 + 100, order::kCoin},
        {"V", "_", 150, order::kVenom},
        {"GLm", "Gm", 150},
        {"GK2", "GK", 15},
        {"Gf", "G", 150, order::kGreyFurball},
        {"GF", "GF", 150, order::kCrownHit},
        {"Hh", "_h", 100, order::kHoneyPuddle},
        {"D2", "D", 150},
        {"J3", "J2", 2250},
        {"Gd", "Gd", 400},
        {"U", "U", 5},
        {"M", "_", 0},
        {"G&", "_", 100},
        {"Gm", "_", 10 + 15, order::kMoss},
        {"Gh", "_", 10 + 150, order::kHoneyPuddle},
        {"Gn>2n^", "_n^n>", 10 + 150},
        // Out of a blast's reach. Ice is, in every mode but its own.
        {"Gi", "_i", 10},
        {"I", "I", 0},
        {"Q", "Q", 0},
        {"G+flip-closed", "G", 0},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.before);
        // The hole keeps the tested cell out of the match's reach, and the row blaster in the run
        // still gets across it.
        auto board = boardFrom({"R- R . R # " + hit.before}, setupFor(hit));
        board.swapAndRest({0, 3}, {0, 2});
        expectOutcome(board, hit, {0, 5}, kBlasterScore);
    }
}

TEST(BlastHits, ChargeALampAndDrainABattery) {
    auto board = boardFrom({"R- R . R G+row-lamp G!"}, setupFor({}));
    board.swapAndRest({0, 3}, {0, 2});
    EXPECT_EQ(board.itemAt({0, 4}).lampLevel, 1);
    EXPECT_EQ(board.itemAt({0, 5}).batteryCharge, 8);
}

TEST(BlastHits, InTheIceModeBreakIceOnceAndNotUnderCoins) {
    auto board = boardFrom({"R-i3 Ri3 .i3 Ri3 Ci3"}, {.mode = GameModeId::LightUp});
    board.swapAndRest({0, 3}, {0, 2});
    // Columns 0 to 2 are both matched and blasted but lose one layer, not two. The coin is gone,
    // yet its ice keeps all three, so 4 * 2 + 3 = 11 layers are left.
    EXPECT_EQ(board.picture(), tidy({"_i2 _i2 _i2 _i2 _i3"}));
    EXPECT_EQ(board.screen().targetsShown[order::kIce], 11);
}

TEST(BlastHits, GrowARafflesiaOnceHoweverManyPartsTheyCross) {
    // The blast runs through both upper parts of the flower, and it grows by a single level.
    auto board = boardFrom({"R- R . R # T T",  //
                            "#  # # # # T T"});
    board.swapAndRest({0, 3}, {0, 2});
    EXPECT_EQ(board.itemAt({0, 5}).rafflesia.getLevel(), 4);
}

TEST(Destruction, SandComesOffAndItsRecordEnds) {
    auto board = boardFrom({"R- R . R ."}, {.orders = {{order::kSand}}});
    // One sand lies under the run and the other where only the blast gets to, so both ways of
    // clearing it are credited.
    board.cellAt({0, 1}).sandCount = board.cellAt({0, 4}).sandCount = 1;
    board.swap({0, 3}, {0, 2});
    EXPECT_EQ(board.credited(order::kSand), 2);
}

TEST(Destruction, AColourlessItemThatWasHitDoesNotKeepTheBoardBusy) {
    for (const auto& [before, after] : {std::pair{"WK", "_"}, {"H", "_h"}, {"I", "I"}}) {
        auto board = boardFrom({std::string("R R . R # ") + before});
        GameItemData& item = board.itemAt({0, 5});
        // Puts the item by hand into the state right after a hit, with the crown's chest already
        // off. The match is out of reach, so the board has to finish the item without another hit.
        item.chest = TileConst::None;
        item.itemStatus = GameItemStatusType::Hit;
        board.swap({0, 3}, {0, 2});
        EXPECT_EQ(splitMarks(board.picture()[0])[5], after);
    }
}

}  // namespace
