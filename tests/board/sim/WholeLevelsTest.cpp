/*
 * Plays whole levels without a view, the bot making the moves, and checks how they end. The
 * parameterised cases load a level from JSON through LevelMapManager, run it in a Simulation and
 * compare the outcome with pinned figures, or cut the move limit and expect a loss. Two further
 * tests ask that extra draws from the looks stream leave the final board's JSON unchanged, and
 * that the bot chooses the row that serves the target.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "board/levels/LevelMapManager.h"
#include "board/modes/GameMode.h"
#include "board/sim/Bot.h"
#include "support/board/TestBoard.h"
#include "support/files/Paths.h"

namespace {

LevelConfig levelOfFile(int levelId) {
    std::ostringstream json;
    json << std::ifstream(support::sourcePath("tests/board/sim/five_modes.json")).rdbuf();
    PlainServices log(0);
    LevelMapManager catalogue;
    catalogue.initialize(json.view(), log);
    return LevelConfig::create(levelId, catalogue.metas().at(levelId).gameData);
}

struct Pinned {
    int levelId;
    std::string mode;
    int score;
    int movesLeft;
};

class WholeLevel : public testing::TestWithParam<Pinned> {};

// The figures hold for every compiler. They move only when a rule, a fall speed or the bot does.
TEST_P(WholeLevel, IsWonByTheBotTheSameWayEachTime) {
    Simulation play(levelOfFile(GetParam().levelId), 1);
    ASSERT_TRUE(play.start() && play.playWithBot());

    EXPECT_EQ(play.outcome(), Outcome::Won);
    // Each also holds for an empty list, so a mode may either drop a finished target or keep it at
    // zero.
    EXPECT_THAT(play.board().gameMode->remainingTargets(), testing::Each(testing::Field(&Target::count, 0)));
    EXPECT_EQ(play.board().totalScore, GetParam().score);
    EXPECT_EQ(play.board().moveCount, GetParam().movesLeft);
}

TEST_P(WholeLevel, IsLostWhenTheMovesRunOut) {
    LevelConfig level = levelOfFile(GetParam().levelId);
    // Nothing else differs from the winning run, so the loss can come only from the limit.
    level.moveLimit = 1;
    Simulation play(level, 1);
    ASSERT_TRUE(play.start() && play.playWithBot());

    EXPECT_EQ(play.outcome(), Outcome::Lost);
    EXPECT_EQ(play.screen().revivesOffered, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeLevel,
                         testing::Values(Pinned{1, "Order", 2470, 10}, Pinned{2, "Dropdown", 12980, 14},
                                         Pinned{3, "Lightup", 8030, 18}, Pinned{4, "DigMove", 32530, 22},
                                         Pinned{5, "seaOrder", 20940, 12}),
                         [](const auto& level) { return level.param.mode; });

TEST(Determinism, DrawsForLooksChangeNothing) {
    const auto playWith = [](int extraDraws) {
        Simulation play(levelOfFile(2), 3);
        // The draws come before the start, so the second play begins with its looks stream seven
        // values further on.
        for (int draw = 0; draw < extraDraws; ++draw) play.services().looks().rand();
        // ASSERT_TRUE would return without a value, which a lambda returning a string cannot do.
        EXPECT_TRUE(play.start() && play.playWithBot());
        return boardToJson(play.board(), play.frames());
    };
    EXPECT_EQ(playWith(0), playWith(7));
}

TEST(Bot, PlaysForTheTarget) {
    struct Case {
        std::string targetRow;
        BoardSetup setup;
    };
    const Case cases[] = {
        {"G  G  R  G", {.orders = {{order::pieces(Colour::Green)}}}},
        {"S  G  G  R  G", {.orders = {{order::kSnow}}}},
        {"Gi G  R  G", {.mode = GameModeId::LightUp}},
    };
    // Taken by value because the setup is edited and the table is const.
    for (Case each : cases) {
        each.setup.spareMove = false;
        auto play = boardFrom({each.targetRow, "#", "R R Y R"}, each.setup);
        const auto move = Bot::chooseMove(play.board());
        ASSERT_TRUE(move);
        // Row 2 offers three reds by a swap of its last two pieces, so a move from row 0 shows
        // that the target decided.
        EXPECT_EQ(move->from.row, 0) << each.targetRow;
    }
}

}  // namespace
