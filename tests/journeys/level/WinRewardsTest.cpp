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

void watchTheVideo(drive::Driver& game) {
    game.tap("win", "bt2");
    game.until([&] { return game.text("win", "tb3") == std::to_string(2 * kFirstStarCoins); }, "the doubled coins");
}

/// What a win earns is the player's once the win is saved: "bank_get" and "win" only show it.
class WinRewards : public GameScreen {
protected:
    WinRewards() { useLevel("moves: 20\ngoals: {red: 3}\nrewards: [10, 20, 30]" + kPlainBoard); }

    /// Plays the level to a win of one star, up to the tick that saves it.
    void winUntilSaved(int level) {
        enter(level, level);
        ASSERT_EQ(board().playToTheEnd(), Outcome::Won);
        game().until([&] { return user().isLevelPass(level); }, "the win to be saved");
    }
};

TEST_F(WinRewards, TheCoinsThatWinShowsArePaidOnceWhereverThePlayerLeavesIt) {
    const struct {
        const char* leaving;
        std::function<void(drive::Driver&)> leave;
        int paid;
    } cases[] = {
        {"quits", [](drive::Driver&) {}, kFirstStarCoins},
        {"collects twice",
         [](drive::Driver& game) {
             game.tap("win", "bt1");
             game.tap("win", "bt1");
             game.untilClosed("battleui");
         },
         kFirstStarCoins},
        {"has no video, then collects",
         [](drive::Driver& game) {
             game.host().answerWith(Answer::No);
             game.tap("win", "bt2");
             game.wait(2);  // The host's answer comes in a later tick.
             game.tap("win", "bt1");
         },
         kFirstStarCoins},
        {"watches the video and quits at once", watchTheVideo, 2 * kFirstStarCoins},
        {"watches the video, and another's result comes as the form leaves",
         [](drive::Driver& game) {
             watchTheVideo(game);
             refresh::fire(refresh::kDoubleCoinsVideo);
             game.untilClosed("battleui");
         },
         2 * kFirstStarCoins},
    };
    int level = 8;
    for (const auto& [leaving, leave, paid] : cases) {
        SCOPED_TRACE(leaving);
        game().untilStarted();
        const int coins = user().coins();
        game().host().answerWith(Answer::Yes);
        winUntilSaved(++level);
        game().until("win");
        EXPECT_EQ(game().text("win", "tb3"), std::to_string(kFirstStarCoins));

        leave(game());
        restart();
        EXPECT_EQ(savedInt(kCoins), coins + paid);
    }
}

TEST_F(WinRewards, OnlyNewStarsPayAndATeachingWinPaysNothing) {
    enter(3, 3);
    const struct {
        int level, score, paid;
    } wins[] = {
        {3, kOneStar, 0}, {8, kOneStar, 10}, {8, kOneStar, 0}, {8, kThreeStars, 20 + 30}, {9, kTwoStars, 10 + 20}};
    for (const auto& [level, score, paid] : wins) {
        const int coins = user().coins();
        zun::recordWin(level, score);
        EXPECT_EQ(user().coins(), coins + paid) << "level " << level << " scored " << score;
        EXPECT_EQ(GameData::instance().winCoins, paid);
    }
}

TEST_F(WinRewards, TheBankHasItsGemsOnceTheWinIsSaved) {
    const struct {
        bool isUnlocked;
        int gemsBefore;
    } banks[] = {{false, 0}, {true, 34}};
    int level = 20;
    for (const auto& [isUnlocked, gemsBefore] : banks) {
        SCOPED_TRACE(isUnlocked ? "an open bank" : "the bank's first win");
        game().untilStarted();
        if (isUnlocked) bank().unlock();
        bank().setPigGlodNum(gemsBefore);
        winUntilSaved(++level);
        EXPECT_FALSE(game().isOpen("bank_get"));

        restart();
        EXPECT_TRUE(bank().isUnlocked());
        EXPECT_EQ(savedInt("NowBankGlodNum"), gemsBefore + 1);
    }
}

TEST_F(WinRewards, BankGetShowsTheGemsBeforeTheWinAndThenAfter) {
    game().untilStarted();
    bank().unlock();
    bank().setPigGlodNum(35);
    winUntilSaved(21);
    game().until("bank_get");
    EXPECT_EQ(game().text("bank_get", "tb1"), "35");
    game().until([&] { return game().text("bank_get", "tb1") == "36"; }, "the new gem to be counted");
    EXPECT_TRUE(bank().isGoldPopPending);
}

}  // namespace
