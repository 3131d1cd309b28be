/*
 * Looks at boards as they are dealt: the colours in play, the pieces that receive them, the gold
 * laid at the start and the levels that are refused. The dealt helper builds a Simulation and does
 * not step it, so what the tests read is the deal itself. The seed and the clock are passed in,
 * which makes a deal repeatable.
 */
#include <gmock/gmock.h>

#include "board/flow/RefreshItemLogic.h"
#include "support/board/TestBoard.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A board as it is dealt, before anything has had the chance to fall or match.
Simulation dealt(const Rows& rows, BoardSetup setup = {}, int clock = 1) {
    // These two settings override whatever the caller passed, since the tests depend on a real
    // deal with no extra move in it.
    setup.deal = true;
    setup.spareMove = false;
    return {LevelConfig::create(7, levelFrom(rows, setup)), clock};
}

BoardSetup withColours(int count, int seed = 1) {
    // The count is captured by value because the edit function is called after withColours has
    // returned.
    return {.seed = seed, .edit = [count](LevelGameData& level) { level.numberOfColours = count; }};
}

const Rows kFullBoard(kBoardSize, ". . . . . . . . .");

TEST(InitialFill, DealsNoRunAndAtLeastOneMove) {
    for (int seed = 1; seed <= 30; ++seed) {
        // The palette runs from three to six colours: seed 4 gives 3 and seed 3 gives 6.
        auto play = dealt(Rows(3, ". . ."), withColours(3 + seed % 4, seed));
        GameBoardLogic& board = play.board();
        for (const GameItemData* item : board.getMoveAnimalNormalItem()) {
            EXPECT_THAT(board.colorList, testing::Contains(item->color));
            EXPECT_FALSE(board.checkMatchQuick(item->position, item->color)) << "seed " << seed;
        }
        EXPECT_FALSE(RefreshItemLogic::checkNeedRefresh(board)) << "seed " << seed;
    }
}

TEST(InitialFill, OnlyALevelWithoutASeedFollowsTheClock) {
    const auto deal = [](int seed, int clock) {
        return colourRowsOf(dealt(kFullBoard, {.seed = seed}, clock).board());
    };
    EXPECT_EQ(deal(5, 1), deal(5, 2));
    // Seed 0 stands for no seed, and the clock takes its place. So seed 0 at clock 5 deals the
    // same board as seed 5.
    EXPECT_EQ(deal(0, 5), deal(5, 1));
    EXPECT_NE(deal(0, 1), deal(0, 2));
}

TEST(InitialFill, TheLowestPresetColoursAreInPlayAndTheRestAreDrawn) {
    auto tooMany = dealt({"P B G Y R"}, withColours(3));
    // Five colours are drawn but three allowed, so the lowest three make the list. The purple
    // piece keeps its colour although purple is not in play.
    EXPECT_THAT(tooMany.board().colorList, ElementsAre(Colour::Red, Colour::Yellow, Colour::Green));
    EXPECT_EQ(tooMany.board().itemAt({0, 0}).color, Colour::Purple);

    auto tooFew = dealt({"P P Y P"}, withColours(4));
    EXPECT_THAT(tooFew.board().colorList, testing::AllOf(testing::SizeIs(4), testing::Contains(Colour::Purple)));
    EXPECT_THAT(dealt({"R"}, withColours(8)).board().colorList, testing::ElementsAreArray(kColours));
}

TEST(InitialFill, EverySpecialButTheColourBombIsDealtAColour) {
    auto play = dealt({"- | * @"});
    // The pattern covers nine columns: three coloured specials, then six dots for the colour bomb
    // and the five columns beyond the drawing.
    EXPECT_THAT(colourRowsOf(play.board())[0], testing::MatchesRegex(R"([1-6]{3}\.{6})"));
}

TEST(InitialFill, AHopelessLevelStillGivesEveryPieceAColour) {
    // One colour in a row of five cannot be dealt without a run, so here a full deal counts for
    // more than a good one.
    auto play = dealt({". . . . ."}, withColours(1));
    EXPECT_THAT(colourRowsOf(play.board())[0], testing::MatchesRegex(R"([1-6]{5}\.{4})"));
}

TEST(InitialFill, GoldStartsUnderFixturesOnlyInALevelThatHasGold) {
    auto gilded = dealt({"g R! Q Rd R!+flip ."}, {.orders = {{order::kGoldFloor, 0}}});
    std::string gold;
    for (int col = 0; col < 6; ++col) gold += gilded.board().cellAt({0, col}).hasGoldFloor() ? 'g' : '.';
    EXPECT_EQ(gold, "gggg..");
    // The order's count of 0 is replaced by one taken from the board. Four cells have gold already
    // and the flip cell is not counted, which leaves the last cell.
    EXPECT_EQ(gilded.board().getOrder(order::kGoldFloor)->needed, 1);

    EXPECT_FALSE(dealt({"R! R"}).board().cellAt({0, 0}).hasGoldFloor());
}

TEST(InitialFill, RefusesALevelThatCannotBePlayed) {
    LevelConfig colourless = LevelConfig::create(7, levelFrom({"R"}));
    LevelConfig classic = colourless;
    colourless.numberOfColours = 0;
    classic.gameModeName = "Classic";

    // Each configuration has a single fault, so the one message has to name that fault as well as
    // the level.
    for (const auto& [config, culprit] : {std::pair(colourless, "numberOfColours"), std::pair(classic, "Classic")}) {
        Simulation play(config, 1);
        EXPECT_FALSE(play.isPlayable());
        EXPECT_THAT(play.services().messages, ElementsAre(testing::AllOf(HasSubstr("level 7"), HasSubstr(culprit))));
    }
}

}  // namespace
