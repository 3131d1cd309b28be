/*
 * Wins a level on screen, leaves the win at different moments, and compares coins, lives and bank
 * gems with what they were before. The figures are read twice where it matters: from the running
 * game, then from the saved data after a restart. Coins carry over from one case to the next, so a
 * case reads its own starting sum and plays a level that no earlier case has won. One test skips
 * the screens and records scores directly, to pin down which stars pay.
 */
#include <functional>

#include "common/RefreshEvents.h"
#include "journeys/level/GameScreen.h"
#include "player/GameData.h"
#include "player/offers/BankManager.h"
#include "player/profile/UserManager.h"
#include "screens/level/ending/LevelResult.h"

namespace {

using Answer = DesktopHost::Answer;

constexpr auto kCoins = "UserDefault_SecondaryCurrency";
constexpr auto kLives = "UserDefault_Energy";
constexpr auto kBankGems = "NowBankGlodNum";
// A play starts with these five, stands at four while it runs, and must be back at five in the
// saved data after the win.
constexpr int kFullLives = 5;
/// One short of a heavier bank, which the win's gem reaches.
constexpr int kGemsInTheBank = 35;
// Scores on the scale that recordWin takes. The payments expected below put 30 at one star, 90000
// at two and 100000 at three.
constexpr int kOneStar = 30;
constexpr int kTwoStars = 90000;
constexpr int kThreeStars = 100000;
/// What the test's level pays for its first star.
constexpr int kFirstStarCoins = 10;

UserManager& user() {
    return UserManager::instance();
}

BankManager& bank() {
    return BankManager::instance();
}

/// As the level's start does when the lives are full.
void takeALifeForThePlay() {
    // Both values are needed: the start records five lives while the player holds four, and a win
    // has to bring the four back to five. Call it after the level is entered and before the win is
    // saved.
    GameData::instance().livesAtStart = kFullLives;
    user().setEnergy(kFullLives - 1);
}

void refuseTheVideo(drive::Driver& game) {
    // The refusal has to be in place before the tap, because the loop below sets the host to
    // accept for each case.
    game.host().answerWith(Answer::No);
    game.tap("win", "bt2");
    game.wait(2);  // The host's answer comes in a later tick.
}

void watchTheVideo(drive::Driver& game) {
    game.tap("win", "bt2");
    // Returns once the form shows 20, twice the 10 of the first star. The form need not have
    // closed yet, so a caller can quit or fire another event while it is still up.
    game.until([&] { return game.text("win", "tb3") == std::to_string(2 * kFirstStarCoins); }, "the doubled coins");
}

/// What a win earns is the player's once the win is saved: "bank_get" and "win" only show it.
class WinRewards : public GameScreen {
protected:
    // The three rewards are the coins for the first, second and third star, so the first must stay
    // equal to kFirstStarCoins.
    WinRewards() { useLevel("moves: 20\ngoals: {red: 3}\nrewards: [10, 20, 30]" + kPlainBoard); }

    /// Plays the level on screen to a win of one star, up to the tick that saves it.
    void winUntilSaved(int level) {
        ASSERT_EQ(board().playToTheEnd(), Outcome::Won);
        // The level must not have been passed before, or this wait would end without seeing the
        // new win.
        game().until([&] { return user().isLevelPass(level); }, "the win to be saved");
    }

    /// The win's gem, as "bank_get" counts it in.
    void showTheBankFilling() {
        game().until("bank_get");
        shot("bank_get");
        // The old count has to be read before the animation moves on: the form opens at 35 and
        // then counts up to 36.
        EXPECT_EQ(game().text("bank_get", "tb1"), std::to_string(kGemsInTheBank));
        const auto gemsAfter = std::to_string(kGemsInTheBank + 1);
        game().until([&] { return game().text("bank_get", "tb1") == gemsAfter; }, "the new gem to be counted");
        EXPECT_TRUE(bank().isGoldPopPending);
    }
};

TEST_F(WinRewards, WhatTheWinShowsIsPaidOnceWhereverThePlayerLeavesIt) {
    const struct {
        const char* leaving;
        std::function<void(drive::Driver&)> leave;
        // Coins that the player must have gained by the end of the case, on top of those held
        // before the level.
        int paid;
    } cases[] = {
        {"quits", [](drive::Driver&) {}, kFirstStarCoins},
        {"collects twice",
         [](drive::Driver& game) {
             game.tap("win", "bt1");
             // The second tap must not pay again: the gain stays 10, not 20.
             game.tap("win", "bt1");
             game.untilClosed("battleui");
         },
         kFirstStarCoins},
        {"has no video, then collects",
         [](drive::Driver& game) {
             refuseTheVideo(game);
             game.tap("win", "bt1");
         },
         kFirstStarCoins},
        {"has no video, then watches one",
         [](drive::Driver& game) {
             refuseTheVideo(game);
             // The earlier refusal would otherwise still stand, and this second try is the one
             // that has to double the coins.
             game.host().answerWith(Answer::Yes);
             game.tap("win", "bt2");
             game.untilClosed("battleui");
         },
         2 * kFirstStarCoins},
        {"watches the video and quits at once", watchTheVideo, 2 * kFirstStarCoins},
        {"watches the video, and another's result comes as the form leaves",
         [](drive::Driver& game) {
             watchTheVideo(game);
             // Repeats the event of a finished video after the coins were doubled. The gain must
             // stay at 20.
             refresh::fire(refresh::kDoubleCoinsVideo);
             game.untilClosed("battleui");
         },
         2 * kFirstStarCoins},
    };
    // Raised before use, so the six cases play levels 21 to 26. A replayed level would earn no new
    // star and pay nothing.
    int level = 20;
    for (const auto& [leaving, leave, paid] : cases) {
        SCOPED_TRACE(leaving);
        game().untilStarted();
        // Read afresh for each case, since the gains add up: 10, 20, 30, 50, 70 and 90 coins after
        // the six cases.
        const int coins = user().coins();
        bank().unlock();
        // The previous case's win left 36 gems, so the count goes back to 35.
        bank().setPigGlodNum(kGemsInTheBank);
        game().host().answerWith(Answer::Yes);
        ++level;
        enter(level, level);
        takeALifeForThePlay();
        winUntilSaved(level);
        showTheBankFilling();
        game().until("win");
        shot("win");
        EXPECT_EQ(game().text("win", "tb3"), std::to_string(kFirstStarCoins));

        leave(game());
        // Checked in the running game first. After the restart the same sum must come from the
        // saved data, which shows that leaving at this point loses nothing.
        EXPECT_EQ(user().coins(), coins + paid);
        restart();
        EXPECT_EQ(savedInt(kCoins), coins + paid);
        EXPECT_EQ(savedInt(kBankGems), kGemsInTheBank + 1);
        EXPECT_EQ(savedInt(kLives), kFullLives) << "the life that the play took is given back";
    }
}

TEST_F(WinRewards, OnlyNewStarsPayAndATeachingWinPaysNothing) {
    enter(3, 3);
    const struct {
        // Level 3 is a teaching level and pays 0. Level 8 pays 10 for its first star, 0 for the
        // same score again, then 20 + 30 when a better score adds two stars at once. Level 9 gets
        // two stars at the first try and pays 10 + 20.
        int level, score, paid;
    } wins[] = {
        {3, kOneStar, 0}, {8, kOneStar, 10}, {8, kOneStar, 0}, {8, kThreeStars, 20 + 30}, {9, kTwoStars, 10 + 20}};
    for (const auto& [level, score, paid] : wins) {
        const int coins = user().coins();
        zun::recordWin(level, score);
        EXPECT_EQ(user().coins(), coins + paid) << "level " << level << " scored " << score;
        // No restart comes before this check, so the coins must have been saved by the time
        // recordWin returns.
        EXPECT_EQ(savedInt(kCoins), coins + paid) << "level " << level << " scored " << score;
    }
}

TEST_F(WinRewards, TheBankHasItsGemsOnceTheWinIsSaved) {
    const struct {
        bool isUnlocked;
        // The first win must open the bank by itself and leave 1 gem in it. The open bank goes
        // from 34 to 35.
        int gemsBefore;
    } banks[] = {{false, 0}, {true, 34}};
    int level = 20;
    for (const auto& [isUnlocked, gemsBefore] : banks) {
        SCOPED_TRACE(isUnlocked ? "an open bank" : "the bank's first win");
        game().untilStarted();
        if (isUnlocked) bank().unlock();
        bank().setPigGlodNum(gemsBefore);
        ++level;
        enter(level, level);
        winUntilSaved(level);
        // The gem must be in the saved data without the form that shows it: the game restarts
        // before "bank_get" has opened.
        EXPECT_FALSE(game().isOpen("bank_get"));

        restart();
        EXPECT_TRUE(bank().isUnlocked());
        EXPECT_EQ(savedInt(kBankGems), gemsBefore + 1);
    }
}

}  // namespace
