// Whole plays through the real view.

#include <cstdlib>

#include "board/sim/BoardReport.h"
#include "board/sim/Bot.h"
#include "engine/base/Random.h"
#include "engine/platform/OffscreenScreen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/board/RandomLevel.h"
#include "support/board_view/BoardViewTest.h"

using testing::IsEmpty;

namespace {

using Draw = engine::Director::Draw;

class BoardViewPlay : public support::BoardViewTest {
protected:
    /// Returns the most draw calls that a frame took.
    int playTurn(Draw draw) const {
        // Drawing needs an offscreen screen, while an undrawn play does not try to open one.
        EXPECT_TRUE(draw == Draw::No || engine::OffscreenScreen::open());
        int mostCalls = 0;
        // The cap on frames turns a board that never comes to rest into a failure instead of a
        // hang.
        for (int frame = 0; frame < Simulation::kMaxTurnFrames && !board().takesInput(); ++frame) {
            engine::Director::instance().tick(draw);
            mostCalls = std::max(mostCalls, engine::Renderer::instance().drawCalls());
        }
        EXPECT_TRUE(board().takesInput()) << "the turn does not end";
        return mostCalls;
    }
};

/// Enough levels to meet all five modes and nearly every kind of tile. THISTLEDOWN_LEVELS asks for a longer run.
int generatedLevelCount() {
    constexpr int kLevelsOfEveryMode = 32;
    const char* asked = std::getenv("THISTLEDOWN_LEVELS");
    // Text that atoi cannot read counts as 0, and the range of seeds is then empty.
    return asked ? std::atoi(asked) : kLevelsOfEveryMode;
}

class GeneratedLevel : public support::BoardViewTest, public testing::WithParamInterface<int> {
protected:
    /// Any booster on any cell. The board may well refuse it.
    void tryABooster(engine::RandomStream& dice) {
        constexpr PropId kBoosters[]{PropId::Reshuffle,  PropId::ForceSwap,   PropId::Hammer,
                                     PropId::CrossBlast, PropId::ColourBlast, PropId::WrapBlast};
        // The target may lie on the edge, so the neighbour chosen below may be off the board. That
        // is among the inputs to be tried.
        const IntCoord target{dice.below(kBoardSize), dice.below(kBoardSize)};
        if (!view().showUseProp(kBoosters[dice.below(std::size(kBoosters))])) return;
        dragSwap(target, neighbour(target, kSides[dice.below(kSides.size())]));
        // The drag may not have used the booster. Ending the aiming here keeps the next bot move
        // an ordinary one.
        view().cancelUseProp();
    }
};

TEST_P(GeneratedLevel, IsShownTrulyAfterEveryMove) {
    constexpr int kTurns = 12;
    // The seed that makes the level also drives the dice, so the number in a failing test's name
    // is enough to play it again.
    engine::RandomStream dice(GetParam());
    open(support::randomLevel(GetParam()), GetParam());
    // A level may be won or lost before the twelfth turn, and the board then takes no more input.
    for (int turn = 1; turn <= kTurns && board().takesInput(); ++turn) {
        ASSERT_EQ(oddities(), "") << "before turn " << turn;
        // Turns 4, 8 and 12 try a booster, and the other nine belong to the bot.
        if (turn % 4 == 0) {
            tryABooster(dice);
            ASSERT_TRUE(settle()) << "turn " << turn;
        } else {
            ASSERT_TRUE(playBotMove()) << "turn " << turn;
        }
    }
    EXPECT_THAT(problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seed, GeneratedLevel, testing::Range(1, 1 + generatedLevelCount()),
                         testing::PrintToStringParamName());

const Rows kFullBoardWithBombs{
    ". . . . . . . . .", ". . . . . . . . .",   ". . R- . . . . . .", ". . . . . . Y% . .", ". . . @ @ . . . .",
    ". . . . . . . . .", ". B* . . . . . G| .", ". . . . . . . . .",  ". . . . . . . . .",
};
const BoardSetup kDealt{.refill = true, .deal = true, .spareMove = false};

TEST_F(BoardViewPlay, LeavingInMidCascadeLeavesNothingBehind) {
    // Counted before a level is opened, so that the number after leaving can be held against an
    // empty scene.
    const int nodesBefore = scene().countNodes();
    // The moments run from the start of the swap to late in the cascade, so that the view is taken
    // down in different states. The board must still be busy at each, or the case would test
    // nothing.
    for (int ticks : {3, 30, 230, 262, 300, 345}) {
        open(kFullBoardWithBombs, kDealt);
        dragSwap({4, 3}, {4, 4});
        tick(ticks);
        ASSERT_FALSE(board().takesInput());
        // The token tells whether the node still exists without keeping it alive. It has to be
        // taken before leaving, while there is still a child to ask.
        const engine::Liveness::Token piece = view().getChildren().back()->liveness().token();
        leave();
        tick(3);
        EXPECT_TRUE(piece.expired()) << "after " << ticks;
        EXPECT_EQ(scene().countNodes(), nodesBefore);
    }
}

TEST_F(BoardViewPlay, DrawingChangesNothing) {
    const auto play = [this](Draw draw) {
        open(kFullBoardWithBombs, kDealt);
        // The looks are drawn differently too: they must have no say in the outcome.
        if (draw == Draw::Yes) engine::Random::looks().next();
        // The director's count runs on from one play to the next, so each play measures from its
        // own start.
        const std::uint64_t start = engine::Director::instance().getTickCount();
        for (int turn = 0; turn < 3; ++turn) {
            // If the bot finds no move, value() throws and the test fails here.
            const Bot::Move move = Bot::chooseMove(board()).value();
            dragSwap(move.from, move.to);
            playTurn(draw);
        }
        EXPECT_EQ(board().stepCount, 3);
        // The number of ticks goes into the JSON, so the two plays must agree in length as well as
        // in their boards.
        return boardToJson(board(), static_cast<long>(engine::Director::instance().getTickCount() - start));
    };
    const std::string undrawn = play(Draw::No);
    EXPECT_EQ(play(Draw::Yes), undrawn);
}

TEST_F(BoardViewPlay, AColourBombPairTakesAtMostFortyDrawCalls) {
    open(kFullBoardWithBombs, kDealt);
    dragSwap({4, 3}, {4, 4});
    const int mostCalls = playTurn(Draw::Yes);
    RecordProperty("drawCalls", mostCalls);
    // The lower bound keeps the test from passing when next to nothing was drawn.
    EXPECT_THAT(mostCalls, testing::AllOf(testing::Gt(2), testing::Le(40)));
    EXPECT_EQ(oddities(), "");
}

}  // namespace
