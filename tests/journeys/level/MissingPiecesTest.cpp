/*
 * Plays levels on content from which one layout or one animation event has been taken away. Each
 * test writes its level, restarts the game on the altered content, and then checks that play goes
 * on to the next step. The gap must also be reported, once and by name, with no other problem
 * beside it. The level written by `useLevel` outlasts the restart, so one call can serve several
 * altered contents.
 */
#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <map>

#include "board/GameBoardLogic.h"
#include "journeys/level/GameScreen.h"
#include "player/GameData.h"
#include "support/component/AlteredContent.h"

namespace {

namespace fs = std::filesystem;
using support::AlteredContent;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kMoves = 20;
// What the chosen `StartMoves` booster adds, so a play that starts with it has 20 + 3 = 23 moves.
constexpr int kMovesBooster = 3;
/// Of the pieces to collect: near enough to be offered the revive pack, or not.
constexpr int kNearTheGoal = 5;
constexpr int kFarFromTheGoal = 60;

/// The level screen, on content that lacks one of the pieces that its roads wait for.
class MissingPieces : public GameScreen {
protected:
    /// Restarts the game without that layout, such as "level/goal".
    void startWithout(const std::string& layout) {
        // The problem is reported under the bare name, so "level/goal" becomes "goal".
        const std::string name = fs::path(layout).filename();
        startOn({.without = {"layouts/" + layout + ".yaml"}}, name);
    }

    void startOn(const AlteredContent::Changes& changes, const std::string& missing) {
        // The content is altered before the start, and the missing name is announced so that the
        // fixture expects the problem.
        useContent(changes, {missing});
        start();
    }

    // Call it after the restart and before entering the level, which uses up the selection.
    void chooseEveryBooster() {
        GameData::instance().prevPropSelection = {
            {PropId::StartMoves, true}, {PropId::StartColourBomb, true}, {PropId::StartWrap, true}};
    }

    void expectBoostersArrived() {
        EXPECT_EQ(screen().board().moveCount, kMoves + kMovesBooster);
        // Every choice is cleared once delivered, so the next level won't get the boosters again.
        EXPECT_THAT(GameData::instance().prevPropSelection, testing::Each(testing::Pair(testing::_, false)));
    }
};

class LevelStart : public MissingPieces {
protected:
    LevelStart() { useLevel("moves: 20\ngoals: {red: 500}" + kPlainBoard); }
};

TEST_F(LevelStart, GoesOnWithoutTheGoal) {
    startWithout("level/goal");
    enter(8, 8);
    EXPECT_TRUE(board().takesInput());
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("goal")));
}

TEST_F(LevelStart, BringsTheChosenBoostersWithoutTheirDialog) {
    startWithout("level/level_item");
    chooseEveryBooster();
    enter(8, 8);
    expectBoostersArrived();
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("level_item")));

    // More moves arrive by another road, and the board must still settle and take input.
    screen().board().resurrect(kMoves);
    board().ready();
    EXPECT_TRUE(board().takesInput());
}

TEST_F(LevelStart, BringsTheChosenBoostersWhenTheirAnimationHasNoDrop) {
    const std::string banners = "skeletons/level/banners.yaml";
    // Cuts the event line out of the animation by a regular expression. The animation itself
    // remains, but never signals the drop that delivers the boosters.
    const std::string noDrop =
        AlteredContent::edited(AlteredContent::source(banners), R"(\n        events: 1\.05 fall)", "");
    startOn({.with = {{banners, noDrop}}}, "exitem_show/show_03");
    chooseEveryBooster();
    enter(8, 8);
    expectBoostersArrived();
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("exitem_show/show_03")));
}

TEST_F(MissingPieces, AWonLevelGoesOnToTheMapWithoutTheWinDialog) {
    useLevel("moves: 20\ngoals: {red: 3}" + kPlainBoard);
    startWithout("level_dialogs/win");
    enter(8, 8);
    ASSERT_EQ(board().playToTheEnd(), Outcome::Won);
    game().until("map");
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("win")));
}

/// Each dialog on the way out of a lost play that the content lacks is passed over for the next.
TEST_F(MissingPieces, ALostLevelGoesOnWithoutADialog) {
    // `passed` lists the dialogs that still open before the gap, in order, and `next` is the one
    // that must follow it.
    const struct {
        const char* layout;
        int targetsLeft;
        std::vector<std::string> passed;
        const char* next;
    } roads[] = {
        {"level_dialogs/more5", kFarFromTheGoal, {}, "retry"},
        {"level_dialogs/re_gift", kNearTheGoal, {"more5"}, "retry"},
        {"level_dialogs/retry", kFarFromTheGoal, {"more5"}, "standby"},
        {"level_dialogs/standby", kFarFromTheGoal, {"more5", "retry"}, "map"},
    };
    // Every form named in `passed` needs an entry here, as `at` throws for a name it doesn't find.
    const std::map<std::string, std::function<void()>> closings = {
        {"more5", [&] { game().back(); }},
        {"retry", [&] { game().tap("retry", "bt1"); }},
    };
    // Doubled braces come out of the format as single ones. The board is appended afterwards, so
    // its text is never read as a format.
    useLevel(fmt::format("moves: 1\ngoals: {{red: {}}}", kFarFromTheGoal) + kPlainBoard);
    for (const auto& [layout, targetsLeft, passed, next] : roads) {
        SCOPED_TRACE(layout);
        startWithout(layout);
        enter(8, 8);
        makeAMove();
        // Set before the first dialog is dealt with, since the number left decides whether the
        // revive pack is on this road.
        screen().setTargetNumber(order::pieces(Colour::Red), targetsLeft, {}, 0);
        for (const std::string& form : passed) {
            game().until(form);
            closings.at(form)();
            game().untilClosed(form);
        }
        game().until(next);
        EXPECT_EQ(problemsNaming(fs::path(layout).filename()), 1);
    }
    // Problems add up over the restarts: one for each road, and nothing else.
    EXPECT_EQ(problems().size(), std::size(roads));
}

}  // namespace
