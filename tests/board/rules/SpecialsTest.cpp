/*
 * Sets off special pieces by booster, swap or direct call on boards drawn as text, and compares
 * what is left with a second drawing. boardFrom turns the rows and a setup into a board, which the
 * tests then act on and read through pictures, credits and scores. The shape of a blast is read
 * from a field of snow that snowField lays out and reachOn turns into a map of hit cells. Credits
 * are read for keys that the setup has named as orders. Tests about timing start a move and step
 * through its frames, to look at or change items on the way.
 */
#include <gtest/gtest.h>

#include "board/rules/hits/BombItemLogic.h"
#include "board/rules/matching/SpecialMatchLogic.h"
#include "board/rules/plans/ButterflyAim.h"
#include "support/board/TestBoard.h"

namespace {

/// Seven by seven cells of two-layer snow, which neither moves nor goes at one hit, with `middle` in row 3.
Rows snowField(const std::string& middle) {
    Rows rows(7, "S2 S2 S2 S2 S2 S2 S2");
    // Row 3 has three rows above and below it, so the blast of two wraps, which reaches three
    // cells from the centre, just fits. The string has to name seven cells, because reachOn reads
    // seven columns.
    rows[3] = middle;
    return rows;
}

/// An "x" for each cell of a snow field that was hit or held no snow.
Rows reachOn(TestBoard& board) {
    Rows rows(7);
    for (int row = 0; row < 7; ++row) {
        // One layer left counts as hit, and so does a cell hit twice, so the map tells where a
        // blast went but not how often. The cells where the specials stood show up as "x" as well.
        for (int col = 0; col < 7; ++col) rows[row] += board.itemAt({row, col}).snow == TileConst::Snow2 ? '.' : 'x';
    }
    return rows;
}

// A combination lists the same key twice when two specials of one kind take part. The set folds
// those into one order, so two wraps give the keys kWrap and kWrapWithWrap one goal apiece.
std::vector<BoardSetup::Goal> goalsFor(const std::vector<OrderKey>& keys) {
    std::vector<BoardSetup::Goal> goals;
    for (OrderKey key : std::set(keys.begin(), keys.end())) goals.push_back({key});
    return goals;
}

// The number of times a key stands in the list is the credit it must have: {kWrap, kWrap,
// kWrapWithWrap} asks for two wraps and one combination. A key missing from the list is not
// checked.
void expectCredits(TestBoard& board, const std::vector<OrderKey>& keys) {
    for (OrderKey key : keys) EXPECT_EQ(board.credited(key), std::ranges::count(keys, key));
}

int countOf(TestBoard& board, GameItemType type) {
    return board.board().getItemAmountByItemType(type);
}

// clang-format off
TEST(Blasts, EachSpecialHasItsReach) {
    // From the centre a row blaster takes its row and a column blaster its column. A wrap takes
    // the cells at most two steps away, counting steps up, down and sideways together: five cells
    // in row 3, three in rows 2 and 4, one in rows 1 and 5.
    const struct { std::string special; OrderKey credit; Rows reach; } cases[]{
        {"R-", order::kLineBlaster, {".......", ".......", ".......", "xxxxxxx", ".......", ".......", "......."}},
        {"R|", order::kLineBlaster, {"...x...", "...x...", "...x...", "...x...", "...x...", "...x...", "...x..."}},
        {"R*", order::kWrap,        {".......", "...x...", "..xxx..", ".xxxxx.", "..xxx..", "...x...", "......."}},
    };
    for (const auto& [special, credit, reach] : cases) {
        auto board = boardFrom(snowField("S2 S2 S2 " + special + " S2 S2 S2"), {.orders = {{credit}}});
        board.use(PropId::Hammer, {3, 3});
        EXPECT_EQ(reachOn(board), reach) << special;
        EXPECT_EQ(board.credited(credit), 1);
    }
}

TEST(Combinations, OfLinesAndWrapsAreCentredWhereThePieceWasMoved) {
    using namespace order;
    // The pair stands in columns 2 and 3, and the shapes are centred on column 3, the cell the
    // swap ends in. Two row blasters still make a cross, a line with a wrap makes a cross three
    // cells wide, and two wraps reach three steps instead of two.
    const struct { std::string pair; std::vector<OrderKey> credits; Rows reach; } cases[]{
        {"R- G-", {kLineBlaster, kLineBlaster, kLineWithLine},
         {"...x...",
          "...x...",
          "...x...",
          "xxxxxxx",
          "...x...",
          "...x...",
          "...x..."}},
        {"R| G*", {kLineBlaster, kWrap, kWrapWithLine},
         {"..xxx..",
          "..xxx..",
          "xxxxxxx",
          "xxxxxxx",
          "xxxxxxx",
          "..xxx..",
          "..xxx.."}},
        {"R* G*", {kWrap, kWrap, kWrapWithWrap},
         {"...x...",
          "..xxx..",
          ".xxxxx.",
          "xxxxxxx",
          ".xxxxx.",
          "..xxx..",
          "...x..."}},
        {"@ @", {kColourBomb, kColourBomb, kBombWithBomb}, Rows(7, "xxxxxxx")},
    };
    for (const auto& [pair, credits, reach] : cases) {
        SCOPED_TRACE(pair);
        auto board = boardFrom(snowField("S2 S2 " + pair + " S2 S2 S2"), {.orders = goalsFor(credits), .spareMove = false});
        board.swapAndRest({3, 2}, {3, 3});
        EXPECT_EQ(reachOn(board), reach);
        EXPECT_EQ(countOf(board, GameItemType::Piece), 0);
        expectCredits(board, credits);
    }
}
// clang-format on

TEST(Blasts, SetOffTheSpecialsTheyMeetAndStopAtCoins) {
    // The ray going left takes a layer off the coin in column 1 and ends there, so column 0 keeps
    // its piece. The ray going right sets off the wrap in column 4 and runs on: the wrap reaches
    // column 6 at most, so columns 7 and 8 are cleared by the row blaster.
    auto board = boardFrom({". C2 . R- G* . . . ."});
    board.use(PropId::Hammer, {0, 3});
    EXPECT_EQ(board.picture(), tidy({". C _ _ _ _ _ _ _"}));

    auto between = boardFrom({". C2 R- C2 ."});
    between.use(PropId::Hammer, {0, 2});
    EXPECT_EQ(between.picture(), tidy({". C _ C ."}));
}

// Going right from column 1, the row blast meets gold in column 3 and lays it in column 4 too,
// while column 2, passed before the gold, gets none. The column blast crosses gold in row 1 and
// leaves row 2 bare.
TEST(Blasts, OnlyARowBlastPicksUpGoldOnItsWay) {
    auto row = boardFrom({". R- . g ."}, {.orders = {{order::kGoldFloor}}});
    row.use(PropId::Hammer, {0, 1});
    EXPECT_EQ(row.picture(), tidy({"_ _ _ _g _g"}));

    auto column = boardFrom({"R|", "g", "."}, {.orders = {{order::kGoldFloor}}});
    column.use(PropId::Hammer, {0, 0});
    EXPECT_EQ(column.picture(), tidy({"_", "_g", "_"}));
}

// The blast is centred on column 3 and the gold lies in column 5. It ends up in columns 4, 5 and
// 6, so here it also spreads back towards the centre, which the row blaster's gold does not.
TEST(Blasts, TwoWrapsCarryGoldAlongItsRay) {
    auto board = boardFrom({". . R* G* . g ."}, {.orders = {{order::kGoldFloor}}});
    board.swap({0, 2}, {0, 3});
    EXPECT_EQ(board.picture(), tidy({"_ _ _ _ _g _g _g"}));
}

// Red goes from columns 1 and 3, the latter with its moss. The locked red in column 5 loses its
// lock but stays, so the credit is two. The red in the chest is left alone. The snow in column 4
// loses one layer, although it lies between two targets.
TEST(ColourBomb, TakesEveryPieceOfItsPartnersColourAndHitsTheirNeighbours) {
    auto board =
        boardFrom({"@ R G Rm S2 RL G RK ."}, {.orders = goalsFor({order::pieces(Colour::Red), order::kColourBomb})});
    board.swapAndRest({0, 0}, {0, 1});
    EXPECT_EQ(board.picture(), tidy({"_ _ G _ S R G RK ."}));
    EXPECT_EQ(board.credited(order::pieces(Colour::Red)), 2);
    EXPECT_EQ(board.credited(order::kColourBomb), 1);
}

TEST(ColourBomb, GoesOffOnceThoughABlasterThatItSetsOffCrossesIt) {
    // The bomb takes red, and the red row blaster crosses it before its cell is cleared. A second round would take
    // the green piece that falls in meanwhile, and count as another bomb.
    const struct {
        const char* how;
        std::string row;
        std::function<void(TestBoard&)> setOff;
        // A bomb lying on the board counts towards the order, while one made by the booster clears
        // red in the same way without a credit.
        int bombsCredited;
        Rows after;
    } cases[]{
        {"swapped",
         "@ R . R- .",
         [](TestBoard& board) {
             board.swapAndRest({1, 0}, {1, 1});
         },
         1,
         {"_ _ _ _ _", ". G . . ."}},
        {"made by a booster",
         "B R . R- .",
         [](TestBoard& board) {
             board.use(PropId::ColourBlast, {1, 1});
         },
         0,
         {"_ _ _ _ _", ". G . B ."}},
    };
    for (const auto& [how, row, setOff, bombsCredited, after] : cases) {
        SCOPED_TRACE(how);
        auto board = boardFrom({". G . . .", row}, {.orders = goalsFor({order::kColourBomb})});
        setOff(board);
        EXPECT_EQ(board.credited(order::kColourBomb), bombsCredited);
        EXPECT_EQ(board.picture(), tidy(after));
    }
}

// The hammer sets off the wrap, and the wrap the bomb beside it. Three greens stand against two
// plain reds, so green goes; counting the red wrap would only make it a tie.
TEST(ColourBomb, SetOffByABlastTakesTheCommonestColour) {
    auto board = boardFrom({"R* @ # G R G R G"});
    board.use(PropId::Hammer, {0, 0});
    EXPECT_EQ(board.picture(), tidy({"_ _ # _ R _ R _"}));
}

TEST(ColourBomb, ChargesALampOfItsColourAndLeavesItFree) {
    auto board = boardFrom({"@ R . R+row-lamp"});
    board.swap({0, 0}, {0, 1});
    // The lamp is a target that stays on the board, so whatever hold the bomb had on it must be
    // let go, or the piece could not be swapped afterwards.
    EXPECT_EQ(board.itemAt({0, 3}).lampLevel, 1);
    EXPECT_TRUE(board.itemAt({0, 3}).canBeSwap());
}

TEST(ColourBomb, CreditsEveryKindOfPieceOnce) {
    auto board = boardFrom({"@ R . RX . R& . R"}, {.orders = {{order::pieces(Colour::Red)}}});
    // trySwapItem starts the move without playing it out, which leaves room to step in between the
    // marking of the targets and their removal.
    board.board().trySwapItem({0, 0}, {0, 1});
    board.stepUntil([&] { return board.itemAt({0, 7}).itemStatus == GameItemStatusType::BombFiring; });
    board.stepUntil([&] { return board.board().destructionPlanList.at(0)->phase == phase::kBomb; });
    // Overwrites the status the bomb gave its last target, so the credit for column 7 must not
    // depend on that status lasting. The four credits are the plain reds in columns 1 and 7, the
    // crystal and the life piece.
    board.itemAt({0, 7}).itemStatus = GameItemStatusType::Falling;
    board.settle();
    EXPECT_EQ(board.credited(order::pieces(Colour::Red)), 4);
}

TEST(ColourBomb, StopsAFallingTargetUnlessItIsALineOrWrapBlaster) {
    const struct {
        std::string target;
        bool isStopped;
    } cases[]{
        {"R", true},
        {"R+butterfly-special", true},
        {"R-", false},
        {"R*", false},
    };
    for (const auto& [target, isStopped] : cases) {
        SCOPED_TRACE(target);
        auto board = boardFrom({target + " . G"});
        GameItemData& item = board.itemAt({0, 0});
        item.itemStatus = GameItemStatusType::Falling;
        item.fallingSpeed = 4;
        // Compared as a difference, so the score the board starts with does not matter. Line and
        // wrap blasters are marked as hit too, but keep their speed of 4 and bring no points at
        // this stage.
        const int before = board.score();
        BombItemLogic::tryCoverByBird(board.board(), {0, 0}, {0, 2}, 2.5f);
        EXPECT_EQ(item.itemStatus, GameItemStatusType::Hit);
        EXPECT_EQ(item.fallingSpeed, isStopped ? 0 : 4);
        EXPECT_EQ(board.score(), before + (isStopped ? 25 : 0));
    }
}

TEST(ColourBomb, WithASpecialTurnsItsWholeColourIntoThatSpecial) {
    const struct {
        std::string partner;
        OrderKey spread, combination;
    } cases[]{
        {"R-", order::kLineBlaster, order::kBombWithLine},
        {"R*", order::kWrap, order::kBombWithWrap},
        {"R%", order::kButterfly, order::kBombWithWrap},
    };
    for (const auto& [partner, spread, combination] : cases) {
        SCOPED_TRACE(partner);
        // The partner and the reds in columns 3 and 5 make three specials of the kind. The two
        // keys are separate orders, because the spread and the combination are credited apart; a
        // butterfly shares the combination key of the wrap.
        auto board = boardFrom({"@ " + partner + " . R . R ."}, {.orders = {{spread}, {combination}}});
        board.swapAndRest({0, 0}, {0, 1});
        // A butterfly piece flies off without counting as a special set off.
        EXPECT_EQ(board.credited(spread), partner == "R%" ? 2 : 3);
        EXPECT_EQ(board.credited(combination), 1);
        // find_first_of looks for either character, so neither a red piece nor the bomb may be
        // left.
        EXPECT_EQ(board.picture()[0].find_first_of("R@"), std::string::npos);
    }
}

// One layer goes from whatever a cell holds: the lock leaves its piece free, the jar breaks into a
// puddle, the moss goes and the butterfly is used up. The pause on falling must also be lifted by
// the time the board rests.
TEST(ColourBomb, TwoOfThemTakeALevelOffEverything) {
    auto board = boardFrom({"@ @ GL C2 H G% Gm GK2 V"}, {.spareMove = false});
    board.swapAndRest({0, 0}, {0, 1});
    EXPECT_EQ(board.typeAt({0, 5}), GameItemType::None);
    EXPECT_TRUE(board.cellAt({0, 4}).hasHoneyPuddle());
    EXPECT_FALSE(board.itemAt({0, 2}).hasLock());
    EXPECT_FALSE(board.cellAt({0, 6}).hasMoss());
    EXPECT_EQ(countOf(board, GameItemType::Venom), 0);
    EXPECT_TRUE(board.board().isItemAllStable());
    EXPECT_FALSE(board.board().fallingPaused);
}

// The swap makes a run in columns 0 to 2. The hole in column 4 keeps the snow away from that run,
// so its lost layer is the butterfly's doing, and the claim on it must be back at zero.
TEST(Butterfly, AMatchedOneFliesOffAndHitsItsTarget) {
    auto board = boardFrom({"R% R . R # S2"});
    board.swapAndRest({0, 3}, {0, 2});
    EXPECT_EQ(board.picture(), tidy({"_ _ _ . # S"}));
    EXPECT_EQ(board.itemAt({0, 5}).butterflyAimCount, 0);
}

TEST(Butterfly, EachLandingGivesUpOneClaim) {
    // Deep snow on ice over an animal has hits enough for two butterflies, so both aim at it.
    auto board = boardFrom({"R% R . R # A2 S3i # ."}, {.mode = GameModeId::SeaOrder});
    // A reference, so that the conditions below see the count change from frame to frame.
    const int& claims = board.itemAt({0, 6}).butterflyAimCount;
    ASSERT_TRUE(board.board().trySwapItem({0, 3}, {0, 2}));
    board.stepUntil([&] { return claims == 1; });
    // Half a second between the two take-offs keeps the landings apart, which gives a moment when
    // one claim is spent and the other still open.
    board.step(kFramesPerSecond / 2);
    BombItemLogic::bombItemToChange(board.board(), {0, 8}, Special::Butterfly, {});
    board.stepUntil([&] { return claims == 2; });

    board.stepUntil([&] { return board.itemAt({0, 6}).snow != TileConst::Snow3; });
    EXPECT_EQ(claims, 1) << "the second butterfly is still on its way";
    board.stepUntil([&] { return board.board().boardStable; });
    EXPECT_EQ(claims, 0);
}

// The butterfly makes for the snow in column 5 and the partner goes off there. The row blaster
// empties the row, the column blaster takes column 5 alone, and the wrap takes columns 3 to 7. The
// pair is tried in both orders.
TEST(Butterfly, CarriesTheSpecialItIsSwappedWith) {
    const struct {
        std::string pair, after;
        OrderKey credit;
    } cases[]{
        {"R% G-", "_ _ _ _ _ _ _ _ _", order::kLineWithButterfly},
        {"G| R%", "_ _ . . . _ . . .", order::kLineWithButterfly},
        {"G* R%", "_ _ . _ _ _ _ _ .", order::kWrapWithButterfly},
    };
    for (const auto& [pair, after, credit] : cases) {
        auto board = boardFrom({pair + " . . . S . . ."}, {.orders = {{credit}}});
        board.swapAndRest({0, 0}, {0, 1});
        EXPECT_EQ(board.picture()[0], after) << pair;
        EXPECT_EQ(board.credited(credit), 1);
    }
}

// Three butterflies meet three snows of two layers, and each is left with one. Had two of them
// picked the same target, one snow would be gone and another untouched.
TEST(Butterfly, TwoBecomeThreeThatChooseDifferentTargets) {
    auto board = boardFrom({"R% G% S2 . S2 . S2"}, {.orders = {{order::kButterflyWithButterfly}}});
    board.swapAndRest({0, 0}, {0, 1});
    EXPECT_EQ(board.picture(), tidy({"_ _ S . S . S"}));
    EXPECT_EQ(board.credited(order::kButterflyWithButterfly), 1);
}

TEST(Butterfly, WithoutATargetHitsNothing) {
    auto board = boardFrom({"R% G% Q"});
    board.swapAndRest({0, 0}, {0, 1});
    EXPECT_EQ(board.picture(), tidy({"_ _ Q"}));
}

// The target points into a board that ends with this call, so its position is handed back instead.
// A null target becomes kNoCell.
IntCoord aimOn(const Rows& rows, const BoardSetup& setup = {}) {
    auto board = boardFrom(rows, setup);
    const GameItemData* target = ButterflyAim::findAimItem(board.board());
    return target ? target->position : kNoCell;
}

// The winner of one round stands on both sides of the next candidate: "R* . R*", then ". S .",
// then "S X S". Nine rounds thus chain the kinds from the least wanted to the coin, comparing
// neighbours in the list.
TEST(ButterflyAim, PrefersBlockersInAFixedOrder) {
    std::string worse = "R*";
    for (const std::string better : {".", "S", "X", "i", "V", "f", "L", "K", "C"}) {
        EXPECT_EQ(aimOn({worse + " " + better + " " + worse}), (IntCoord{0, 1})) << better;
        worse = better;
    }
}

TEST(ButterflyAim, ServesTheFirstOpenOrder) {
    // Green is ordered with nothing left to collect, so the second order decides. An explorer
    // order leads to the life piece in column 5, which earns steps. No wrap is on the board, so
    // that order falls back on the blockers and picks the coin.
    const Rows rows{"C R S m h & H G"};
    const std::pair<OrderKey, int> cases[]{
        {order::pieces(Colour::Red), 1}, {order::kSnow, 2},     {order::kMoss, 3},
        {order::kHoneyPuddle, 4},        {order::kExplorer, 5}, {order::kWrap, 0},
    };
    for (const auto& [key, col] : cases) {
        EXPECT_EQ(aimOn(rows, {.orders = {{order::pieces(Colour::Green), 0}, {key}}}), (IntCoord{0, col}));
    }
}

// The cell under the ingredient wins over six coins. In the second board the animal covers columns
// 1 and 2, and the ice over it wins over coins on ice that hides nothing.
TEST(ButterflyAim, ClearsTheWayForIngredientsAndSeaAnimals) {
    EXPECT_EQ(aimOn({"C . C", "C I C", "C . C"}), (IntCoord{2, 1}));
    EXPECT_EQ(aimOn({"Ci A2 i Ci"}, {.mode = GameModeId::SeaOrder}), (IntCoord{0, 2}));
}

TEST(Specials, OneSetOffOnItsOwnIsPaidForOnce) {
    auto board = boardFrom({"R- S"}, {.orders = {{order::kLineBlaster}}});
    SpecialMatchLogic::magicColorSwapBomb(board.board(), {0, 0});
    // Read before the turn passes, so the 200 points belong to the setting off itself, without the
    // snow that the blast then clears.
    EXPECT_EQ(board.score(), 200);
    board.passTurn();
    EXPECT_EQ(board.picture()[0], "_ _");
    EXPECT_EQ(board.credited(order::kLineBlaster), 1);
}

}  // namespace
