/*
 * Checks what the board's features do once a move is over: dyes, belts, worm holes, venom, moss,
 * furballs, balls, lamps and dandelions. passTurn plays the end of a move without a swap, so a
 * drawing before and one after show the features' work alone. Where a test needs a state that a
 * drawing does not give, such as a nearly full lamp or a ripe dandelion, it writes it into the
 * item first. The features also act on one another's results, so several cases end in a run or a
 * win.
 */
#include <gmock/gmock.h>

#include "support/board/TestBoard.h"
#include "support/board/Unrest.h"

namespace {

TEST(Features, TakeTheirTurnAfterAMove) {
    // The belt of four turns clockwise, and the honey travels with the red piece. In "G Rf G Rf"
    // the last furball can go to column 2 alone, so it moves first; if the other took that cell,
    // it would be stuck. In "Rf Gf R" the second furball leaves first and makes room for the
    // first.
    const struct {
        const char* what;
        Rows before;
        Rows after;
    } cases[] = {
        {"dye recolours a piece", {"R+dye:G G"}, {"G G"}},
        {"and may make a run", {"G R+dye:G G"}, {"_ _ _"}},
        {"but leaves a coin", {"C+dye:G"}, {"C"}},
        {"a collect floor takes its colour", {"R+collect:R G+collect:R"}, {"_ G"}},
        {"but not out of a lock or a chest", {"RL+collect:R RK+collect:R"}, {"RL RK"}},
        {"nor a battery", {"R!+collect:R"}, {"R!"}},
        {"a belt turns with its floors", {"Rb>h Gbv", "Cb^ Sb<"}, {"C Rh", "S G"}},
        {"a belt runs through its portal", {"Rb>) Gb> Cb>("}, {"C R G"}},
        {"and may make a run", {"# Rb>) Gb>(", "# # R", "# # R"}, {"# _ _", "# # _", "# # G"}},
        {"a belt may run off the board", {"Rb<"}, {"R"}},
        {"worm holes exchange items and honey", {"R+worm-in+h # V+worm-out"}, {"V # Rh"}},
        {"a piece may come out of one into a run", {"R+worm-in # RK+worm-out R R"}, {"RK # _ _ _"}},
        {"venom takes a plain piece before a special", {"V R-", "G #"}, {"V R-", "V #"}},
        {"and a special if it must", {"Q R-"}, {"Q V"}},
        {"but nothing fenced or covered", {"RL V Gn<", "# RF #"}, {"RL V Gn<", "# RF #"}},
        {"moss grows by one cell", {"Rm G G"}, {"Rm Gm G"}},
        {"but not onto a bottle", {"Cm Q"}, {"Cm Q"}},
        {"a furball hops", {"Rf G"}, {"R Gf"}},
        {"and may uncover a run", {"R R RF G"}, {"_ _ _ GF"}},
        {"one with a single choice goes first", {"G Rf G Rf"}, {"Gf R Gf R"}},
        {"one may follow another", {"Rf Gf R"}, {"R Gf Rf"}},
        {"furballs that hem each other in stay", {"Rf Gf"}, {"Rf Gf"}},
        {"none crosses a fence or lands on a lock", {"GL Rf Gn<"}, {"GL Rf Gn<"}},
        {"a ball jumps, and likes a crystal best", {"U R RX G"}, {"_ R U G"}},
        {"a plain piece next, and no covered one", {"U U R- RK G R"}, {"_ _ R- RK U U"}},
        {"a crown flies off unless it is in a chest", {"W WK"}, {"_ WK"}},
    };
    for (const auto& [what, before, after] : cases) {
        auto board = boardFrom(before);
        board.passTurn();
        EXPECT_EQ(board.picture(), tidy(after)) << what;
        EXPECT_EQ(support::unrestOf(board.board()), "") << what;
    }
}

// A booster is not a move: the coin goes, but neither the venom nor the moss spreads, though both
// have a piece beside them.
TEST(Features, RestAfterABooster) {
    auto board = boardFrom({"V R # Gm G # C"});
    ASSERT_TRUE(board.use(PropId::Hammer, {0, 6}));
    EXPECT_EQ(board.picture(), tidy({"V R # Gm G # _"}));
}

// The run clears the moss in column 0 and the venom below it. That holds back the untouched venom
// and moss elsewhere for this turn as well, and on the next one both spread to column 6.
TEST(Features, VenomAndMossThatWereHitSkipATurn) {
    auto board = boardFrom({"Rm R G R # V G # #", "V  # # # # # # # #", "#  # # # # Cm C # #"});
    board.swap({0, 2}, {0, 3});
    EXPECT_EQ(board.picture(), tidy({"_ _ _ G # V G # #", "_ # # # # # # # #", "# # # # # Cm C # #"}));
    board.passTurn();
    EXPECT_EQ(board.picture(), tidy({"_ _ _ G # V V # #", "_ # # # # # # # #", "# # # # # Cm Cm # #"}));
}

TEST(Features, GrowingMossAddsToItsOrder) {
    auto board = boardFrom({"m ."}, {.orders = {{order::kMoss, 1}}});
    board.passTurn();
    EXPECT_EQ(board.screen().targetsShown[order::kMoss], 2);
}

// Red would make a run with the two pieces on the left. The crystal in column 3 stands on green
// dye and so reads green after each turn. Fifteen turns give a wrong choice many chances to show.
TEST(Features, ACrystalChangesEveryTurnButNeverIntoARun) {
    auto board = boardFrom({"R R GX G+dye:G+X"});
    for (int turn = 0; turn < 15; ++turn) {
        const Colour before = board.colourAt({0, 2});
        board.passTurn();
        EXPECT_THAT(board.colourAt({0, 2}), testing::Not(testing::AnyOf(before, Colour::Red, Colour::None)));
        EXPECT_EQ(board.colourAt({0, 3}), Colour::Green);
    }
}

TEST(Features, AFlipFloorTurnsOnEveryThirdMove) {
    auto board = boardFrom({"R+flip"});
    std::string faces;
    for (int turn = 0; turn < 6; ++turn) {
        board.passTurn();
        faces += board.itemAt({0, 0}).canBeSwap() ? 'o' : 'x';
    }
    // The piece is free for two turns, the third move turns the floor and shuts it in for three,
    // and the sixth turns it back.
    EXPECT_EQ(faces, "ooxxxo");
}

// The run in row 0 hurts the ball below it. One turn goes on getting back to two hit points, and
// on the next it jumps to the one piece left, in column 3.
TEST(Features, AHurtBallRestsThenRecoversThenJumps) {
    auto board = boardFrom({"R R G R", "U # # #"});
    board.swap({0, 2}, {0, 3});
    EXPECT_EQ(board.itemAt({1, 0}).hitPoints, 1);
    board.passTurn();
    EXPECT_EQ(board.itemAt({1, 0}).hitPoints, 2);
    board.passTurn();
    EXPECT_EQ(board.picture(), tidy({"_ _ _ U", "_ # # #"}));
}

TEST(Features, AnEmptyBatteryRechargesAtTheEndOfAMove) {
    auto board = boardFrom({"R!"}, {.edit = [](LevelGameData& level) { level.chargeBombEnergy = 4; }});
    board.itemAt({0, 0}).batteryCharge = 0;
    board.passTurn();
    EXPECT_EQ(board.itemAt({0, 0}).batteryCharge, 4);
}

TEST(Features, AFullLampFiresItsBlastEvenAfterABooster) {
    auto board = boardFrom({"column-lamp S", "S #"});
    // One charge short of full, so the hammer's hit completes it. The blast takes the snow below
    // but not the snow beside it, and must empty the lamp, or it would fire again.
    board.itemAt({0, 0}).lampLevel = GameItemData::kFullLampLevel - 1;
    board.use(PropId::Hammer, {0, 0});
    EXPECT_EQ(board.picture(), tidy({"+column-lamp S", "_ #"}));
    EXPECT_FALSE(board.itemAt({0, 0}).isFullyCharged());
}

TEST(Features, EachCrownIsCreditedOnce) {
    auto board = boardFrom({"W W"}, {.orders = {{order::kCrown}}});
    // No turn is passed, because the crowns have flown off by the time boardFrom returns. Twenty
    // points make ten for each.
    EXPECT_EQ(board.credited(order::kCrown), 2);
    EXPECT_EQ(board.score(), 20);
}

TEST(Features, WormHolesBeltsAndTheExplorerCanPutAnIngredientOnAnExit) {
    for (const char* row : {"I+worm-in # e+worm-out", "Ee Ir> Z", "IKb>) eb>("}) {
        auto board = boardFrom(
            {row}, {.mode = GameModeId::DropDown, .edit = [](LevelGameData& level) { level.ingredients = 1; }});
        // Matters for the row with the explorer, whose step puts the ingredient on the exit it
        // leaves; in the other two rows nobody is there to take it.
        board.board().exploreSteps = 1;
        board.passTurn();
        EXPECT_EQ(board.outcome(), Outcome::Won) << row;
        EXPECT_EQ(support::unrestOf(board.board()), "") << row;
    }
}

// The animal covers columns 0 and 1. The first blow bares one half and earns nothing; the second
// removes the last ice and brings the credit and at least 2000 points.
TEST(Features, ASeaAnimalIsCollectedWithItsLastIce) {
    auto board = boardFrom({"A2i i # A2i ."}, {.mode = GameModeId::SeaOrder});
    board.use(PropId::Hammer, {0, 0});
    EXPECT_EQ(board.credited(order::kSeaAnimal), 0);

    const int before = board.score();
    board.use(PropId::Hammer, {0, 1});
    EXPECT_EQ(board.credited(order::kSeaAnimal), 1);
    EXPECT_GE(board.score() - before, 2000);
    EXPECT_EQ(board.cellAt({0, 0}).seaAnimal, SeaAnimalKind::None);
}

// Greens take the colour of a red dandelion, while the green row blaster is passed over. In the
// last case the two greens turn red round a red one, and the run goes, but the dandelion itself
// stays.
TEST(Dandelions, SowCopiesOfTheirItem) {
    const struct {
        const char* what;
        std::string before;
        std::vector<std::string> roosts;
        std::string after;
    } cases[] = {
        {"plain pieces take the colour", "Rd # G # R # G-", {}, "Rd # R # R # G-"},
        {"a special settles on its colour or a mark", "R*d # G # R # G+landing", {}, "R*d # G # R* # R*"},
        {"marks come first", "Cd R G R+landing G R", {"4_1"}, "Cd R G C G R"},
        {"the most exact roost counts", "Rd # G", {"10000_10000_5", "1_1_0"}, "Rd # G"},
        {"seeds can block", "S2d R", {}, "S2d S2"},
        {"and can make a run", "Rd G R G", {}, "Rd _ _ _"},
    };
    for (const auto& each : cases) {
        auto board = boardFrom({each.before}, {.edit = [&](LevelGameData& level) { level.roosts = each.roosts; }});
        board.itemAt({0, 0}).dandelion.levelup(Dandelion::kRipeLevel);
        board.passTurn();
        EXPECT_EQ(board.picture()[0], each.after) << each.what;
        // It must drop below ripe after sowing, or it would sow again on the next turn.
        EXPECT_FALSE(board.itemAt({0, 0}).dandelion.isRipe()) << each.what;
    }
}

// Two dandelions with three seeds need six of the seven pieces. If two seeds took the same piece,
// one of the counts would fall short of four.
TEST(Dandelions, SendThreeSeedsEachAndNeverToTheSamePiece) {
    auto board = boardFrom({"Cd Hd R G R G R G R"});
    for (int col : {0, 1}) board.itemAt({0, col}).dandelion.levelup(Dandelion::kRipeLevel);
    board.passTurn();
    EXPECT_EQ(board.board().getItemAmountByItemType(GameItemType::Coin), 1 + 3);
    EXPECT_EQ(board.board().getItemAmountByItemType(GameItemType::HoneyJar), 1 + 3);
}

// The three red pieces on lamps form a run that stays on the board next to the dandelion. Its seed
// has turned the blue piece green, and level 1 shows that the lasting run did not bring it back to
// ripe.
TEST(Dandelions, AreNotRipenedAgainByARunThatNeverGoes) {
    auto board = boardFrom({"R+row-lamp R+row-lamp R+row-lamp # B", "Gd # # # #"});
    board.itemAt({1, 0}).dandelion.levelup(Dandelion::kRipeLevel);
    board.passTurn();
    EXPECT_EQ(board.colourAt({0, 4}), Colour::Green);
    EXPECT_EQ(board.itemAt({1, 0}).dandelion.getLevel(), 1);
}

// The cell with the dandelion is the one place where the level's single ingredient could go, and
// it must still get a piece.
TEST(Dandelions, AreNotChosenToHoldAnIngredient) {
    auto board = boardFrom({"dp"}, {.mode = GameModeId::DropDown, .edit = [](LevelGameData& level) {
                                        level.ingredients = level.numIngredientsOnScreen = 1;
                                    }});
    EXPECT_EQ(board.typeAt({0, 0}), GameItemType::Piece);
}

}  // namespace
