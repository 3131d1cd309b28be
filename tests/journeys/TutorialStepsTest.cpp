/*
 * Feeds small YAML tutorials to the real teaching code and checks which touches end a step, which
 * reach the game beneath and how the steps follow one another. The game or level is started first,
 * then the tutorial is loaded and run, and progress is mostly read from the index of the current
 * step. Where a test lets the whole tutorial run out, it leaves off the closing pause that the
 * fixture otherwise adds.
 */
#include <fmt/core.h>

#include "board/GameBoardLogic.h"
#include "board/sim/Bot.h"
#include "component/teach/TeachDataManager.h"
#include "component/teach/TeachStep.h"
#include "component/ui/UIManager.h"
#include "engine/io/FileSystem.h"
#include "player/profile/UserManager.h"
#include "support/component/Content.h"
#include "support/files/Paths.h"
#include "support/journey/Journey.h"

namespace {

// Long enough for a control step to accept a touch; the table below shows that 19 frames are too
// few.
constexpr int kReadingFrames = 21;
constexpr engine::Vec2 kElsewhere{20, 640};

/// Plays tutorials written here over the real game.
class TutorialSteps : public support::Journey {
protected:
    TutorialSteps() { options().game.size = engine::PixelSize{480, 960}; }

    /// A long pause is added as the last step, so that the tutorial can still be asked where it stands.
    void teach(const std::string& steps) { teachOnly(steps + ", {step: pause, frames: 9999}"); }

    // The steps are loaded from the temporary content first; then the root goes back to the built
    // content, so that the running game finds its own files again.
    void teachOnly(const std::string& steps) {
        const support::Content content(
            {{"tutorials/test.yaml", "test: [" + steps + "]"},
             {"layouts/battleui.yaml", "children: [{size: 1}]"},
             {"layouts/game_teach.yaml", "children: [{size: 1}]"},
             {"art/test.svg", support::plainPictures("tutorial/hole.png tutorial/skip.png")}});
        cc::TeachDataManager::instance().initWithFile("teachData.bin");
        engine::FileSystem::instance().setContentRoot(support::buildPath("content"));
        manager().runTeachByIndex(0);
    }

    /// Points at a button of a pop-up, and counts the taps that reach it.
    void teachButton(const std::string& keys) {
        start();
        taps = 0;
        game().open("game_teach");
        game().until("game_teach");
        game().element("game_teach", "bt1").setTouchEndCallback([this](cc::UIBase*) { ++taps; });
        teach("{step: control, form: game_teach, element: bt1, " + keys + "}");
    }

    void startUntaughtLevel() {
        start();
        // With a score on record, level 1 brings no tutorial of its own that would compete with
        // the test's.
        UserManager::instance().setUserScore(1, 1);
        startLevel(1);
    }

    static cc::TeachManager& manager() { return cc::TeachManager::instance(); }
    static std::string named(IntCoord cell) { return fmt::format("{}_{}", cell.row, cell.col); }
    static std::size_t holes() { return manager().getTeachLayer()->getStencil().getChildren().size(); }
    engine::Vec2 button() { return game().element("game_teach", "bt1").convertToWorldSpace({0, 0}); }

    // Two ticks pass here, which tests of timing must add to their own waits. Index 1 is the
    // second step, so this answers for the first step alone.
    bool hasMovedOn() {
        game().wait(2);
        return manager().getCurrentStepIndex() == 1;
    }

    int taps = 0;
};

TEST_F(TutorialSteps, ATapFinishesAControlStepAndReachesTheControlOnlyIfItMay) {
    // A touch on the target in good time ends a step, and passes_touches also lets it through to
    // the button; a wait of 100 holds off a touch at frame 21. With anywhere set, a touch
    // elsewhere ends the step too, but the button hears nothing, even if it was touched and
    // passes_touches is set.
    const struct {
        const char* keys;
        int readFor;
        bool onTarget, finishes;
        int taps;
    } cases[] = {
        {"passes_touches: true", kReadingFrames, true, true, 1},
        {"passes_touches: true", kReadingFrames - 2, true, false, 0},
        {"passes_touches: true", kReadingFrames, false, false, 0},
        {"passes_touches: false", kReadingFrames, true, true, 0},
        {"wait: 100", kReadingFrames, true, false, 0},
        {"anywhere: true", kReadingFrames, false, true, 0},
        {"anywhere: true, passes_touches: true", kReadingFrames, true, true, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(fmt::format("{}, after {} frames", expected.keys, expected.readFor));
        teachButton(expected.keys);
        game().wait(expected.readFor);
        game().touch(expected.onTarget ? button() : kElsewhere);
        EXPECT_EQ(hasMovedOn(), expected.finishes);
        EXPECT_EQ(taps, expected.taps);
    }
}

TEST_F(TutorialSteps, ATouchMustBeginAndEndOnTheTarget) {
    teachButton("");
    game().wait(kReadingFrames);
    game().drag(kElsewhere, button());
    game().drag(button(), kElsewhere);
    EXPECT_FALSE(hasMovedOn());
}

TEST_F(TutorialSteps, ATimeOutTapsTheControlOnAScreenOfAnySize) {
    for (const bool passes : {true, false}) {
        teachButton(fmt::format("frames: 90, passes_touches: {}", passes));
        // The 85 frames and the two inside hasMovedOn make 87, short of 90; six more make 93, so
        // the step has timed out.
        game().wait(85);
        EXPECT_FALSE(hasMovedOn());
        game().wait(6);
        EXPECT_TRUE(hasMovedOn());
        EXPECT_EQ(taps, passes ? 1 : 0);
    }
}

TEST_F(TutorialSteps, AStepThatEndsByItselfWaitsUnderAPopUpThatOpensOverIt) {
    teachButton("frames: 90, passes_touches: true");
    game().open("tips_pay");
    game().until("tips_pay");
    game().wait(120);
    EXPECT_FALSE(hasMovedOn());
    game().tap("tips_pay", "bt1");
    game().untilClosed("tips_pay");
    // The step had 120 frames under the pop-up without ending. A full 90 more suffice whether its
    // count was halted or begun anew.
    game().wait(90);
    EXPECT_TRUE(hasMovedOn());
    EXPECT_EQ(taps, 1);
}

TEST_F(TutorialSteps, SkipEndsTheWholeTutorial) {
    teachButton(
        "show_text: true, text: Hello, text_area: [0, 300, 400, 100], skip: tutorial/skip.png, "
        "skip_position: [100, 0]");
    // Holding a reference keeps the layer alive after the tutorial lets go of it, so that its
    // parent can still be asked for.
    const engine::RefPtr<engine::Node> layer = manager().getTeachLayer();
    game().wait(kReadingFrames);
    // The point 360, 720 is shifted by the 100 of skip_position and the 300 of text_area, so the
    // touch lands at 460, 1020.
    game().touch({360 + 100, 720 + 300});
    game().wait(1);
    EXPECT_FALSE(manager().isRunning());
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(TutorialSteps, AStepThatPointsAtNothingIsPassedOver) {
    for (const char* step :
         {"{step: control, form: game_teach, element: bt1}", "{step: cells, form: battleui, cells: 1_1}",
          "{step: swipe, form: battleui, swipe: '1_1,1_2'}"}) {
        // Neither form is open after a bare start, so each step lacks its target.
        start();
        teach(step);
        EXPECT_TRUE(hasMovedOn()) << step;
    }
}

TEST_F(TutorialSteps, AnyOfTheLitCellsCountsAndAllTheHolesClose) {
    startUntaughtLevel();
    // The empty entry and the word are dropped, which leaves three holes. Cells are written row
    // first: a tap on row 4, column 5 is not 5_4.
    teach("{step: cells, form: battleui, cells: '3_3,3_4,,5_4,nonsense', mask: true, hole: tutorial/hole.png}");
    EXPECT_EQ(holes(), 3u);
    game().wait(kReadingFrames);
    board().tap({4, 5});
    EXPECT_FALSE(hasMovedOn());
    board().tap({5, 4});
    EXPECT_TRUE(hasMovedOn());
    EXPECT_EQ(holes(), 0u);
}

TEST_F(TutorialSteps, TheBoardHearsOnlyTheSwipeThatIsTaughtInEitherDirection) {
    for (const bool backwards : {false, true}) {
        startUntaughtLevel();
        auto [from, to] = Bot::chooseMove(board().logic()).value();
        teach(fmt::format("{{step: swipe, form: battleui, swipe: '{},{}', wait: 30}}", named(from), named(to)));
        if (backwards) std::swap(from, to);
        const engine::Vec2 start = board().positionOf(from), end = board().positionOf(to);

        game().drag(start, end);
        game().wait(30);
        // Ends on the right cell but begins one cell further back: with centres at 100 and 170 it
        // would run from 30 to 170.
        game().drag(start - (end - start), end);
        game().wait(30);
        EXPECT_FALSE(hasMovedOn()) << "One came too soon, and one began on another cell.";
        EXPECT_EQ(board().logic().stepCount, 0);

        game().drag(start, end);
        EXPECT_TRUE(hasMovedOn());
        game().wait(30);
        EXPECT_EQ(board().logic().stepCount, 1);
    }
}

TEST_F(TutorialSteps, LiftingTheFingerAfterASwipeDoesNotDismissTheNextStep) {
    startUntaughtLevel();
    const auto [from, to] = Bot::chooseMove(board().logic()).value();
    teach(fmt::format("{{step: swipe, form: battleui, swipe: '{},{}'}}, ", named(from), named(to)) +
          "{step: cells, form: battleui, cells: 4_4, anywhere: true}");
    // The next step may be ended by a touch anywhere, so a lifted finger that counted as one would
    // move the index on to 2.
    game().drag(board().positionOf(from), board().positionOf(to));
    game().wait(2);
    EXPECT_EQ(manager().getCurrentStepIndex(), 1);
}

TEST_F(TutorialSteps, ABoosterCanBeTaughtAndIsFree) {
    preset("UserDefault_TopLevelId", 30);
    startUntaughtLevel();
    teach(
        "{step: control, form: battleui, element: booster_1, passes_touches: true}, "
        "{step: cells, form: battleui, cells: 4_4, passes_touches: true}");
    game().wait(kReadingFrames);
    game().tap("battleui", "booster_1");
    game().wait(60);
    board().tap({4, 4});
    game().until([this] { return board().logic().totalScore > 0; }, "the mallet to strike");
    // The mallet has struck, yet the stock is still 1.
    EXPECT_EQ(UserManager::instance().getUserPropNumber(ItemType::Mallet), 1);
}

TEST_F(TutorialSteps, TheBotFollowsEveryTypeOfStep) {
    startUntaughtLevel();
    const auto [from, to] = Bot::chooseMove(board().logic()).value();
    teachOnly(fmt::format("{{step: swipe, form: battleui, swipe: '{},{}'}}, ", named(from), named(to)) +
              "{step: pause, frames: 5}, {step: cells, form: battleui, cells: 4_4, wait: 90}, "
              "{step: control, form: battleui, element: booster_2}, {step: tap, target: [0, 0, 50, 50]}, "
              "{step: drag, start: [0, 0, 50, 50], target: [200, 0, 50, 50]}");
    board().followTutorial();
    EXPECT_FALSE(manager().isRunning());
    // Of the six kinds of step, the swipe alone costs a move.
    EXPECT_EQ(board().logic().stepCount, 1);
}

}  // namespace
