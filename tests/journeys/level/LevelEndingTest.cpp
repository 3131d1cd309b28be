/*
 * Plays levels to a win or a loss and follows what comes after: the bonus, the dialogs, the lives
 * and the saved record. The winning tests use an easy goal of three reds, and the losing ones
 * mostly a single move against sixty. Several tests call `zun::recordWin` directly, which checks
 * scores, stars and unlocking without playing a board. Where something must not happen, the test
 * first waits well past the moment when it could have.
 */
#include "board/GameBoardLogic.h"
#include "board_view/GameBoardView.h"
#include "journeys/level/GameScreen.h"
#include "player/GameData.h"
#include "player/offers/BankManager.h"
#include "player/profile/UserManager.h"
#include "screens/level/ending/LevelResult.h"
#include "screens/level/targets/LevelTargetPanel.h"

namespace {

using testing::ElementsAre;

// The least score that earns a star on these boards; `kTwoStars` is the least for a second.
constexpr int kOneStar = 30;
constexpr int kTwoStars = 90000;
constexpr int kLongEnoughForAnything = 600;
// Winning this level opens no further one, even if the catalogue goes on.
constexpr int kHighestLevel = 600;

UserManager& user() {
    return UserManager::instance();
}

GameData& data() {
    return GameData::instance();
}

class Winning : public GameScreen {
protected:
    Winning() { useLevel("moves: 20\ngoals: {red: 3}" + kPlainBoard); }

    // Returns when the bonus has spent its first move. The win must leave at least one move over,
    // or the count could never fall.
    void untilTheBanner() {
        ASSERT_EQ(board().playToTheEnd(), Outcome::Won);
        const int moves = screen().board().moveCount;
        game().until([&] { return screen().board().moveCount < moves; }, "the bonus");
    }
};

TEST_F(Winning, ALevelIsPassedOnceEvenIfTheBonusIsSkipped) {
    enter(8, 8);
    user().setEnergy(2);
    // Says that the play began with three lives, so the two set above mean that one was taken. The
    // win has to give it back.
    data().livesAtStart = 3;
    untilTheBanner();
    // Read with the bonus barely begun. The saved score must equal it, so skipping neither adds
    // points nor loses them.
    const int score = screen().board().totalScore;
    game().until([&] { return isShown("battleui", "bt2"); }, "the skip button");
    game().tap("battleui", "bt2");
    game().wait(2);
    EXPECT_EQ(shownText(screen(), "tb1"), "0");

    game().until("win");
    // Time for a second result to turn up, had the skip and the bonus each ended the level. The
    // top level must also move by one only, from 8 to 9.
    game().wait(kLongEnoughForAnything);
    EXPECT_THAT(game().forms(), ElementsAre("battleui", "win"));
    EXPECT_EQ(user().getUserScore(8), score);
    EXPECT_EQ(user().topLevel(), 9);
    EXPECT_EQ(user().lives(), 3);
}

TEST_F(Winning, ATeachingLevelLeadsStraightBackToTheMap) {
    enter(3, 3);
    untilTheBanner();
    // Waits for either ending, so that an unwanted win dialog fails the check below and not the
    // wait.
    game().until([&] { return game().isOpen("win") || !game().isOpen("battleui"); }, "the end of the level");
    EXPECT_FALSE(game().isOpen("win"));
    EXPECT_EQ(user().topLevel(), 4);
}

TEST_F(Winning, TheNineteenthLevelOpensThePiggyBankBeforeTheWinDialog) {
    enter(19, 19);
    untilTheBanner();
    game().until("bank_get");
    EXPECT_FALSE(game().isOpen("win"));
    EXPECT_TRUE(BankManager::instance().isOpen());
}

TEST_F(Winning, ARestartInMidBonusLeavesNothingOfTheOldPlay) {
    enter(8, 8);
    untilTheBanner();
    // The old play is already won but not yet recorded. Nothing of it may reach the new one: no
    // win dialog, pass, skip button or spent moves.
    screen().replayGame();
    game().wait(kLongEnoughForAnything);

    EXPECT_THAT(game().forms(), ElementsAre("battleui"));
    EXPECT_FALSE(user().isLevelPass(8));
    EXPECT_FALSE(isShown("battleui", "bt2"));
    EXPECT_EQ(shownText(screen(), "tb3"), "20");
    EXPECT_EQ(board().playToTheEnd(), Outcome::Won);
}

TEST_F(Winning, OnlyABetterScoreIsKeptAndOnlyNewStarsCount) {
    enter(3, 3);
    const struct {
        int score, best, gained;
    } plays[] = {{kOneStar, kOneStar, 1}, {50, 50, 0}, {kTwoStars, kTwoStars, 1}, {60, kTwoStars, 0}};
    // The plays build on each other. 30 earns the first star; 50 is a better score but no new
    // star; 90000 earns the second; 60 changes nothing. That makes two stars in all, and level 4
    // is opened once.
    for (const auto& play : plays) {
        EXPECT_EQ(zun::recordWin(3, play.score).starsGained, play.gained) << play.score;
        // The flag is set anew by each win, so it must fall back to false after the second play.
        EXPECT_EQ(data().isStarImproved, play.gained > 0) << play.score;
        EXPECT_EQ(user().getUserScore(3), play.best);
    }
    EXPECT_EQ(user().userRef().totalStarCount, 2);
    EXPECT_EQ(user().topLevel(), 4);
}

TEST_F(Winning, AReplayWithNoNewStarPaysNothingEvenAfterATeachingWin) {
    useLevel("moves: 20\ngoals: {red: 3}\nrewards: [10, 20, 30]" + kPlainBoard);
    enter(3, 3);
    untilTheBanner();
    game().until([&] { return !game().isOpen("battleui"); }, "the map");
    ASSERT_GE(user().getUserScore(3), kOneStar);

    // Taken after the first win, so whatever that paid is already included.
    const int coins = user().coins();
    startLevel(3);
    ASSERT_EQ(board().playToTheEnd(), Outcome::Won);
    game().until("win");
    // The dialog shows "or14" in place of "or13" when the replay brought no new star.
    EXPECT_TRUE(isShown("win", "or14"));
    EXPECT_FALSE(isShown("win", "or13"));
    game().tap("win", "bt1");
    game().untilClosed("battleui");
    EXPECT_EQ(savedInt("UserDefault_SecondaryCurrency"), coins);
}

TEST_F(Winning, TheLastLevelOpensNoOtherNorDoesTheSixHundredth) {
    // The first case ends with the catalogue at 32. The second has a level 601, so only the limit
    // of 600 can keep it closed.
    const struct { int catalogue, last; } cases[] = {{kLevelCount, kLevelCount}, {kHighestLevel + 1, kHighestLevel}};
    for (const auto& [catalogue, last] : cases) {
        useLevel("moves: 20\ngoals: {red: 3}" + kPlainBoard, catalogue);
        start();
        enter(last, last);
        zun::recordWin(last, kOneStar);
        EXPECT_EQ(user().topLevel(), last) << catalogue << " levels";
        EXPECT_FALSE(data().isNewLevelUnlock) << catalogue << " levels";
    }
}

TEST_F(Winning, GivesBackOnlyALifeThatWasTakenAndIsStillMissing) {
    enter(8, 10);
    // A life returns when the win finds fewer than the start had: 4 becomes 5, and 6 becomes 7.
    // With 5 at both ends, or 0 at the start and 5 now, none is owed. A play begun with unlimited
    // lives took none, so 2 stays 2.
    const struct {
        int atStart, atWin;
        bool startedUnlimited;
        int after;
    } cases[] = {{5, 4, false, 5}, {5, 5, false, 5}, {7, 6, false, 7}, {0, 5, false, 5}, {3, 2, true, 2}};
    for (const auto& lives : cases) {
        data().livesAtStart = lives.atStart;
        data().isUnlimitedLivesPlay = lives.startedUnlimited;
        user().setEnergy(lives.atWin);
        zun::recordWin(8, kOneStar);
        EXPECT_EQ(user().lives(), lives.after) << lives.atStart << " then " << lives.atWin;
    }
}

class Losing : public GameScreen {
protected:
    /// No single move clears this many of one colour.
    void runOutOfMoves() {
        useLevel("moves: 1\ngoals: {red: 60}" + kPlainBoard);
        enter(8, 8);
        makeAMove();
    }

    // Call it right after the last move: the number of reds left, set here, decides which dialog
    // follows the refusal. Five or fewer is near the goal, six is far.
    void declineMoreMoves(int left) {
        screen().setTargetNumber(order::pieces(Colour::Red), left, {}, 0);
        game().until("more5");
        game().back();
        game().untilClosed("more5");
        game().wait(2);
    }
};

TEST_F(Losing, FarFromTheGoalLeadsToTheFailDialogAndOnToAnotherTry) {
    runOutOfMoves();
    declineMoreMoves(6);
    EXPECT_THAT(game().forms(), ElementsAre("battleui", "retry"));
    EXPECT_EQ(data().failCount, 1);

    game().until("retry");
    game().tap("retry", "bt1");
    game().until("standby");
    game().tap("standby", "bt2");
    game().until("goal");
    board().ready();
    // All sixty are to be collected again, so this is a new play.
    EXPECT_EQ(screen().targetPanel().getAllSurPlusNum(), 60);
}

TEST_F(Losing, NearTheGoalOffersTheRevivePackUnlessItIsHidden) {
    runOutOfMoves();
    declineMoreMoves(5);
    EXPECT_THAT(game().forms(), ElementsAre("battleui", "re_gift"));

    // The same five pieces left now lead to the fail dialog, so the flag alone makes the
    // difference.
    data().isReGiftHidden = true;
    startLevel(8);
    makeAMove();
    declineMoreMoves(5);
    EXPECT_THAT(game().forms(), ElementsAre("battleui", "retry"));
}

TEST_F(Losing, WithNoVenomLeftToCollectLeadsToTheFailDialogWithNoOffer) {
    // Nine venoms are asked for, and the board holds one.
    useLevel(R"(
moves: 20
seed: 7
colours: [red, yellow, green, blue, purple]
goals: {venom: 9}
stars: [30, 90000, 100000]
board: |
  # # # # # # # # #
  # # R R G R . # #
  # # V . . . . # #
  # # . . . . . # #
  # # . . . . . # #
  # # . . . . . # #
  # # # # # # # # #
  # # # # # # # # #
  # # # # # # # # #
)");
    enter(8, 8);
    // Coordinates are row, then column, from zero. The swap lines up three reds in columns 2 to 4
    // of row 1, right above the venom.
    board().swap({1, 5}, {1, 4});
    makeAMove();
    game().until("retry");
    EXPECT_THAT(game().forms(), ElementsAre("battleui", "retry"));
    // Two of the twenty moves are spent, so the play is lost with eighteen in hand.
    EXPECT_EQ(screen().board().moveCount, 18);
}

TEST_F(Losing, ARestartInMidReviveGivesTheNewPlayNoMoves) {
    runOutOfMoves();
    screen().board().resurrect(5);
    // Stops partway through the revive, before its moves have all been handed over.
    game().wait(70);
    screen().replayGame();
    game().wait(kLongEnoughForAnything);
    EXPECT_THAT(game().forms(), ElementsAre("battleui"));
    // The level's own single move, with none of the five from the revive.
    EXPECT_EQ(shownText(screen(), "tb1"), "1");
    EXPECT_EQ(data().reviveCount, 0);
}

}  // namespace
