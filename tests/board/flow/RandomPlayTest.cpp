// Random levels, played by the bot with boosters thrown in. The long run is for the sanitizer build:
//     test_board --gtest_also_run_disabled_tests --gtest_filter='*Long*'

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

#include "board/levels/LevelCheck.h"
#include "board/levels/LevelConfig.h"
#include "board/sim/Bot.h"
#include "board/sim/Simulation.h"
#include "support/board/RandomLevel.h"
#include "support/board/Unrest.h"

namespace {

using testing::AssertionResult;

constexpr std::array kBoosters{PropId::Reshuffle,  PropId::ForceSwap,   PropId::Hammer,
                               PropId::CrossBlast, PropId::ColourBlast, PropId::WrapBlast};
constexpr std::array kStartBoosters{PropId::StartMoves, PropId::StartLine, PropId::StartColourBomb, PropId::StartWrap};

/// Mostly the bot, but one who also uses boosters anywhere, tries swaps that make no sense and buys a revive.
class RecklessPlayer {
public:
    // One seed decides the level, the simulation and the player's choices, so the seed printed
    // with a failure is enough to play it again.
    explicit RecklessPlayer(int seed)
        : play_(LevelConfig::create(seed, support::randomLevel(seed)), seed), random_(static_cast<unsigned>(seed)) {}

    AssertionResult playToTheEnd() {
        play_.board().onGameInit();
        AssertionResult result = settles("the opening");
        while (result && play_.outcome() == Outcome::Playing) result = settles(act());
        // Stops at the first fault, or when the level is over and no revive is on offer.
        if (!result || play_.screen().revivesOffered == 0) return result;

        // After the revive, play goes on only while the bot finds a move. In the loop before it, a
        // board without a move counts as a fault instead.
        play_.board().resurrect(2);
        result = settles("the revive");
        while (result && play_.outcome() == Outcome::Playing && Bot::chooseMove(play_.board())) result = settles(act());
        return result;
    }

private:
    template <typename List>
    auto anyOf(const List& list) {
        return list[random_() % list.size()];
    }

    /// Returns what it did.
    std::string act() {
        GameBoardLogic& board = play_.board();
        // The cell, the side and the booster are drawn on every act, even if the bot then moves,
        // and with no regard for what lies there.
        const IntCoord pos = anyOf(kAllCells);
        const IntCoord beside = neighbour(pos, anyOf(kSides));
        const PropId booster = anyOf(kBoosters);
        // Out of 12 draws, 2 use a booster, 1 tries a swap, 1 uses start boosters and 8 leave it
        // to the bot. The results of the first three kinds are ignored, because the board may
        // refuse them.
        switch (random_() % 12) {
            case 0:
            case 1:
                board.useProps(booster, pos, beside);
                return fmt::format("booster {} on ({}, {})", static_cast<int>(booster), pos.row, pos.col);
            case 2: board.trySwapItem(pos, beside); return fmt::format("a swap from ({}, {})", pos.row, pos.col);
            case 3:
                // Both draws can give the same booster, so doubles are tried too.
                play_.services().selectedProps = {anyOf(kStartBoosters), anyOf(kStartBoosters)};
                board.usePrevProps();
                return "start boosters";
            default: return makeBestMove();
        }
    }

    std::string makeBestMove() {
        const auto move = Bot::chooseMove(play_.board());
        // Finding no move and having the chosen one refused both count as stuck. It needs no
        // reset, since `settles` then fails and the play ends.
        stuck_ = !move || !play_.board().trySwapItem(move->from, move->to);
        return "the bot's move";
    }

    AssertionResult settles(const std::string& deed) {
        // Settles first, so that the unrest is looked for on a board at rest. The faults are
        // gathered rather than returned one by one, so a failure shows all of them.
        std::string faults = play_.settle() ? "" : "the turn never ends\n";
        if (stuck_) faults += "the board offers no move\n";
        faults += support::unrestOf(play_.board());
        if (faults.empty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "after " << deed << ", at frame " << play_.frames() << ":\n" << faults;
    }

    Simulation play_;
    std::mt19937 random_;
    bool stuck_ = false;
};

void playSeeds(int first, int count) {
    for (int seed = first; seed < first + count; ++seed) {
        // A level that fails its check ends the whole batch, while a fault during play lets the
        // next seed go on.
        ASSERT_THAT(checkLevel(support::randomLevel(seed)), testing::IsEmpty()) << "seed " << seed;
        EXPECT_TRUE(RecklessPlayer(seed).playToTheEnd()) << "seed " << seed;
    }
}

using RandomPlay = testing::TestWithParam<int>;
using DISABLED_LongRandomPlay = RandomPlay;
constexpr int kShortBatch = 10;
constexpr int kLongBatch = 100;

TEST_P(RandomPlay, EveryTurnComesToRest) {
    playSeeds(GetParam(), kShortBatch);
}
// The range steps by the size of a batch: 1, 11, up to 91, each playing ten seeds, which covers 1
// to 100 without overlap. Step and batch must stay equal.
INSTANTIATE_TEST_SUITE_P(FromSeed, RandomPlay, testing::Range(1, 100, kShortBatch));

// The DISABLED_ prefix makes GoogleTest skip the suite unless disabled tests are asked for.
TEST_P(DISABLED_LongRandomPlay, EveryTurnComesToRest) {
    playSeeds(GetParam(), kLongBatch);
}
// Starts at 1, 101, up to 9901, so the batches of a hundred cover seeds 1 to 10000.
INSTANTIATE_TEST_SUITE_P(FromSeed, DISABLED_LongRandomPlay, testing::Range(1, 10000, kLongBatch));

}  // namespace
