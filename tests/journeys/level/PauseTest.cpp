/*
 * Opens the pause dialog from the level screen and takes each way out of it: back to the board, a
 * restart, or leaving through the "exit" question. The fixture's goals are too large to be met in
 * a test, so the level can't end by itself. Saved switches are checked by restarting the game, and
 * analytics through `DcUtil`.
 */
#include "board/GameBoardLogic.h"
#include "component/sound/SoundManager.h"
#include "journeys/level/GameScreen.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "player/web/DcUtil.h"
#include "screens/level/targets/LevelTargetPanel.h"

namespace {

using testing::ElementsAre;

class Pause : public GameScreen {
protected:
    Pause() {
        // Three goals of 500 make the total of 1500 that an untouched play shows.
        useLevel("moves: 20\ngoals: {red: 500, blue: 500, green: 500}" + kPlainBoard);
        enter(8, 8);
    }

    void pause() {
        game().tap("battleui", "bt1");
        game().until("pause");
    }
    void askToLeave() {
        pause();
        game().tap("pause", "bt6");
        // The pause dialog closes before the question opens, so the two are awaited in that order.
        game().untilClosed("pause");
        game().until("exit");
    }
    void expectBackInTheLevel() {
        // Leaves time for a late dialog to open before the forms are compared.
        game().wait(30);
        EXPECT_THAT(game().forms(), ElementsAre("battleui"));
    }
};

TEST_F(Pause, EveryWayBackLeadsToTheBoard) {
    for (const char* button : {"bt1", "bt2"}) {
        pause();
        game().tap("pause", button);
        // A second tap while the dialog is already on its way out must not open the "exit"
        // question.
        game().tap("pause", "bt6");
        expectBackInTheLevel();
    }
    pause();
    game().back();
    expectBackInTheLevel();

    for (const char* button : {"bt1", "bt3"}) {
        askToLeave();
        game().tap("exit", button);
        expectBackInTheLevel();
    }
    makeAMove();
    // One move out of twenty is gone: the pauses cost nothing, and the board still plays.
    EXPECT_EQ(screen().board().moveCount, 19);
}

TEST_F(Pause, IsRefusedWhileTheBoardMovesAndAbsentInTheFirstGame) {
    // The blast keeps the board busy, so the tap two ticks later falls while pausing is refused.
    screen().board().useProps(PropId::CrossBlast, {4, 4});
    game().wait(2);
    game().tap("battleui", "bt1");
    expectBackInTheLevel();

    UserManager::instance().setIsFirstTimeEnterGame(true);
    startLevel(1);
    EXPECT_FALSE(isShown("battleui", "bt1"));
    game().tap("battleui", "bt1");
    expectBackInTheLevel();
}

TEST_F(Pause, ItsSwitchesAreSaved) {
    pause();
    // "bt4" switches the sound alone. The second round turns it on again and uses "bt3" to switch
    // the music off, which shows that the two are saved apart.
    game().tap("pause", "bt4");
    restart();
    EXPECT_FALSE(cc::SoundManager::instance().isSoundCanPlay());
    EXPECT_TRUE(cc::SoundManager::instance().isMusicCanPlay());

    enter(8, 8);
    pause();
    game().tap("pause", "bt4");
    game().tap("pause", "bt3");
    restart();
    EXPECT_TRUE(cc::SoundManager::instance().isSoundCanPlay());
    EXPECT_FALSE(cc::SoundManager::instance().isMusicCanPlay());
}

// A move may clear none of the three goal colours, so moves are made until one counts. Otherwise
// the 1500 after the restart would prove nothing.
TEST_F(Pause, ARestartBeginsThePlayAnewAndKeepsItsAnalyticsRecord) {
    while (screen().targetPanel().getAllSurPlusNum() == 1500) makeAMove();
    GameData::instance().reviveCount = 2;
    // The start time must survive, unlike the score, the moves and the revive count, which begin
    // again.
    const int startTime = DcUtil::levelInfo().startTime;

    pause();
    game().tap("pause", "bt5");
    game().until("standby");
    game().tap("standby", "bt2");
    game().until("goal");
    board().ready();

    EXPECT_THAT(game().forms(), ElementsAre("battleui"));
    EXPECT_EQ(shownText(screen(), "tb3"), "20");
    EXPECT_EQ(shownText(screen(), "tb4"), "0");
    EXPECT_EQ(screen().targetPanel().getAllSurPlusNum(), 1500);
    EXPECT_EQ(GameData::instance().reviveCount, 0);
    EXPECT_EQ(DcUtil::levelInfo().startTime, startTime);
    makeAMove();
}

TEST_F(Pause, LeavingTellsOfTheLostLifeUnlessLivesAreUnlimited) {
    askToLeave();
    EXPECT_TRUE(isShown("exit", "tb1"));
    EXPECT_FALSE(isShown("exit", "or6"));
    game().tap("exit", "bt2");
    game().until([&] { return game().isOpen("lose_life2"); }, "the notice");
    // The play is already on record as left when the notice opens.
    EXPECT_EQ(DcUtil::levelInfo().levelState, DcUtil::LevelState::Left);
    game().untilClosed("battleui");

    // With unlimited lives there is none to lose, so the question shows "or6" and no notice
    // follows.
    UserManager::instance().addUnlimitedEnergyTime(30);
    startLevel(8);
    askToLeave();
    EXPECT_TRUE(isShown("exit", "or6"));
    game().tap("exit", "bt2");
    EXPECT_FALSE(game().isOpen("lose_life2"));
    game().untilClosed("battleui");
}

TEST_F(Pause, ANewPlayerLeavesWithNoQuestion) {
    // Until the first map's teaching is complete, leaving skips the question.
    UserManager::instance().setIsFirstMapTeachingComplete(false);
    pause();
    game().tap("pause", "bt6");
    EXPECT_FALSE(game().isOpen("exit"));
    game().untilClosed("battleui");
}

TEST_F(Pause, OpensNothingInTheNextScene) {
    // The dialog is left open on purpose while the game moves to level 9, and it must not carry
    // over.
    pause();
    game().play(9);
    board().ready();
    expectBackInTheLevel();
}

}  // namespace
