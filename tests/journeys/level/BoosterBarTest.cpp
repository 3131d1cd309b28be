/*
 * Drives the booster bar of a running level: aiming, using, putting back, locked and empty
 * boosters, tutorials, and boosters chosen before the level. A tap on an aimed booster darkens the
 * screen and waits for a target; the stock drops only when the board accepts it. The fixture loads
 * one plain level in its constructor, before the first enter(). Tests then set the stock in
 * UserManager and compare it with the mask, the open forms and the board's state.
 */
#include "board/GameBoardLogic.h"
#include "common/RefreshEvents.h"
#include "common/tables/RDPropData.h"
#include "component/teach/TeachDataManager.h"
#include "component/teach/TeachManager.h"
#include "journeys/level/GameScreen.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "screens/level/boosters/PropItem.h"
#include "support/component/Content.h"

namespace {

using testing::ElementsAre;

// Has to agree with the moves in the level source below.
constexpr int kMoves = 20;
constexpr int kAllUnlocked = 31;
constexpr IntCoord kMiddle{4, 4};
constexpr engine::Vec2 kOffTheBoard{360, 230};
constexpr PropId kAimed[] = {PropId::Hammer, PropId::ForceSwap, PropId::CrossBlast, PropId::WrapBlast,
                             PropId::ColourBlast};

class BoosterBar : public GameScreen {
protected:
    // A goal of 500 red is out of reach in 20 moves, so no win ends the level early and the bot
    // can play down to 0.
    BoosterBar() { useLevel("moves: 20\ngoals: {red: 500}" + kPlainBoard); }

    static void give(PropId id, int count) {
        UserManager::instance().setUserPropNumber(boosterButton(id).prop().stockId, count);
    }
    static int stock(PropId id) { return UserManager::instance().getUserPropNumber(boosterButton(id).prop().stockId); }
    // The dark layer exists only while a booster is being aimed, so finding the child is the test.
    static bool isMasked() { return screen().getChildByName("BlackBottom"); }
    static bool hasFinger(PropId id) {
        return static_cast<cc::UIBase&>(*boosterButton(id).getChildren().front()).find("or47")->isVisible();
    }

    // The swap needs two neighbouring cells, while the others take one tap. The ticks after the
    // tap let the booster start before ready() waits for the board.
    void useOnTheBoard(PropId id) {
        if (id == PropId::ForceSwap) return board().swap(kMiddle, {4, 5});
        board().tap(kMiddle);
        game().wait(2);
        board().ready();
    }
};

TEST_F(BoosterBar, EachAimedBoosterIsFreeToPutBackAndCostsOneToUse) {
    enter(kAllUnlocked, kAllUnlocked);
    for (const PropId id : kAimed) {
        SCOPED_TRACE(static_cast<int>(id));
        give(id, 2);
        tapBooster(id);
        EXPECT_TRUE(isMasked());
        EXPECT_EQ(game().text("item_use", "tb1"), boosterButton(id).prop().name);
        // Touching outside the board puts the booster back, so the stock must still be 2.
        game().touch(kOffTheBoard);
        game().wait(2);
        EXPECT_FALSE(isMasked());
        EXPECT_EQ(stock(id), 2);

        const int score = screen().board().totalScore;
        tapBooster(id);
        useOnTheBoard(id);
        EXPECT_THAT(game().forms(), ElementsAre("battleui"));
        EXPECT_FALSE(isMasked());
        EXPECT_EQ(stock(id), 1);
        EXPECT_EQ(shownText(boosterButton(id), "tb7"), "1");
        // A forced swap need not make a match, so a higher score is asked only of the others.
        EXPECT_TRUE(id == PropId::ForceSwap || screen().board().totalScore > score);
    }
    // Five boosters were used and none of them cost a move.
    EXPECT_EQ(screen().board().moveCount, kMoves);
}

TEST_F(BoosterBar, TheBotPutsBackABoosterThatEarlierTouchesLeftAimedAndPlaysOn) {
    for (const PropId id : kAimed) {
        SCOPED_TRACE(static_cast<int>(id));
        // Each round needs a fresh level, because the bot uses up all the moves.
        enter(kAllUnlocked, kAllUnlocked);
        give(id, 1);
        tapBooster(id);
        ASSERT_TRUE(isMasked());
        EXPECT_NO_THROW(board().playToTheEnd());
        EXPECT_EQ(screen().board().moveCount, 0);
        // The bot played with ordinary moves and did not spend the booster it found aimed.
        EXPECT_EQ(stock(id), 1);
    }
}

TEST_F(BoosterBar, ABoosterThatTheBoardRefusesLeavesTheBarAndThePauseAtHand) {
    enter(kAllUnlocked, kAllUnlocked);
    give(PropId::Hammer, 1);
    tapBooster(PropId::Hammer);
    ASSERT_TRUE(isMasked());
    screen().board().addScoreAction(10, {0, 0}, 1);  // Any record on the general list bars boosters.
    board().tap(kMiddle);
    board().ready();
    EXPECT_FALSE(isMasked());
    EXPECT_EQ(stock(PropId::Hammer), 1);

    tapBooster(PropId::Hammer);
    EXPECT_TRUE(isMasked()) << "the bar takes touches again";
    game().touch(kOffTheBoard);
    game().wait(2);
    // While aiming, this button would only put the booster back, so the touch off the board has to
    // come first.
    game().tap("battleui", "bt1");
    game().until("pause");
}

TEST_F(BoosterBar, ThePinwheelStirsAtOnce) {
    enter(kAllUnlocked, kAllUnlocked);
    give(PropId::Reshuffle, 1);
    tapBooster(PropId::Reshuffle);
    EXPECT_FALSE(isMasked());
    // This booster needs no target, so it is paid for with the tap itself.
    EXPECT_EQ(stock(PropId::Reshuffle), 0);
    board().ready();
    // With none left the button shows no count at all, not "0".
    EXPECT_EQ(shownText(boosterButton(PropId::Reshuffle), "tb7"), "");
}

TEST_F(BoosterBar, WhileAimingAnyOtherButtonOnlyPutsTheBoosterBack) {
    enter(kAllUnlocked, kAllUnlocked);
    give(PropId::Hammer, 1);
    give(PropId::Reshuffle, 1);
    const std::function<void()> waysOut[] = {
        [&] { game().tap("battleui", "bt1"); },
        [&] { tapBooster(PropId::Reshuffle); },
        [&] { tapBooster(PropId::Hammer); },
        [] { refresh::fire(refresh::kEndAiming); },
    };
    for (const auto& wayOut : waysOut) {
        tapBooster(PropId::Hammer);
        // Also checks the way out before: had the hammer stayed aimed, this tap would have put it
        // back and the mask would be gone.
        ASSERT_TRUE(isMasked());
        wayOut();
        game().wait(3);
        EXPECT_THAT(game().forms(), ElementsAre("battleui"));
    }
    // Covers the last way out: a hammer still aimed would strike here and drop to 0.
    board().tap(kMiddle);
    EXPECT_EQ(stock(PropId::Hammer), 1);
    EXPECT_EQ(stock(PropId::Reshuffle), 1);
}

TEST_F(BoosterBar, ALockedBoosterDoesNothingAndOneThatIsOutOpensTheShop) {
    enter(8, 8);
    // Owning one makes no difference at level 8, so the lock is what stops it.
    give(PropId::ForceSwap, 1);
    tapBooster(PropId::ForceSwap);
    EXPECT_THAT(game().forms(), ElementsAre("battleui"));

    give(PropId::Hammer, 0);
    tapBooster(PropId::Hammer);
    EXPECT_THAT(game().forms(), ElementsAre("battleui", "item_shop"));
    EXPECT_FALSE(isMasked());
}

TEST_F(BoosterBar, AFingerPointsAtANewBoosterUntilItIsUsed) {
    enter(7, 7);
    EXPECT_TRUE(hasFinger(PropId::Hammer));
    tapBooster(PropId::Hammer);
    EXPECT_FALSE(hasFinger(PropId::Hammer));
    useOnTheBoard(PropId::Hammer);
    EXPECT_FALSE(hasFinger(PropId::Hammer));

    give(PropId::Hammer, 1);
    // Level 7 again, but with the top level at 8: a replay shows no finger, even with a hammer in
    // stock.
    enter(7, 8);
    EXPECT_FALSE(hasFinger(PropId::Hammer));
}

TEST_F(BoosterBar, ABoosterThatATutorialTeachesIsFree) {
    const support::Content lesson({{"tutorials/lesson.yaml", R"(
lesson:
  - {step: control, form: battleui, element: booster_1, passes_touches: true}
  - {step: cells, form: battleui, cells: 4_4, passes_touches: true})"},
                                   {"layouts/battleui.yaml", "children: [{size: 1}]"}});
    engine::shutDown();
    enter(7, 7);
    // Loaded after enter(), which has marked the game's own tutorials as seen, so index 0 below is
    // the lesson.
    cc::TeachDataManager::instance().initWithFile(lesson.out().path("teachData.bin"));

    // With 0 the lesson must work without sending the player to the shop; with 1 it must not take
    // the player's own.
    for (const int owned : {0, 1}) {
        give(PropId::Hammer, owned);
        const int score = screen().board().totalScore;
        cc::TeachManager::instance().runTeachByIndex(0);
        board().followTutorial();
        board().ready();
        EXPECT_GT(screen().board().totalScore, score);
        EXPECT_EQ(stock(PropId::Hammer), owned);
    }
    // Outside the lesson the usual price applies again, and the one left over is spent.
    tapBooster(PropId::Hammer);
    useOnTheBoard(PropId::Hammer);
    EXPECT_EQ(stock(PropId::Hammer), 0);
}

TEST_F(BoosterBar, BoostersChosenBeforeTheLevelArriveOnTheBoard) {
    // This first visit only prepares the profile; the choice is made afterwards and taken up when
    // level 8 is played again.
    enter(8, 8);
    auto& chosen = GameData::instance().prevPropSelection;
    chosen = {{PropId::StartMoves, true}, {PropId::StartColourBomb, true}, {PropId::StartWrap, true}};
    game().play(8);
    game().until("level_item");
    game().untilClosed("level_item");
    board().ready();

    // The chosen extra moves add 3, so 20 becomes 23 both on the board and in its label.
    EXPECT_EQ(screen().board().moveCount, kMoves + 3);
    EXPECT_EQ(shownText(screen(), "tb3"), "23");
    EXPECT_EQ(std::ranges::count(screen().board().gameItemMap, Special::ColourBomb, &GameItemData::special), 1);
    // The choice is cleared once used, so it does not carry over to the next level.
    EXPECT_THAT(chosen, testing::Each(testing::Pair(testing::_, false)));
}

}  // namespace
