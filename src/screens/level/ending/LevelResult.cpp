/*
 * Turns a finished play into changes to the profile. `recordWin` takes its steps in a fixed order:
 * score and stars, then life and coins, then the next level and map, and last the bank. The steps
 * share state through `GameData`: `keepBestScore` leaves `isStarImproved` and `oldStarCount`
 * there, and `payForStars` reads them. A loss only raises a counter and, on the top level, tells
 * the user tags.
 */
#include "screens/level/ending/LevelResult.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/LevelCatalogue.h"
#include "host/KivoSDK.h"
#include "player/GameData.h"
#include "player/cloud/DataServerManager.h"
#include "player/offers/BankManager.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "player/profile/UserManager.h"
#include "player/segmentation/UserTagManager.h"

namespace zun {
namespace {

// Caps the top level even if the catalogue holds more levels.
constexpr int kHighestLevel = 600;

bool isBossLevel(int levelId) {
    return LevelCatalogue::instance().getGameModeType(levelId) == GameModeId::Boss;
}

// A level that is unknown, or whose first star has no positive score, gives no stars.
int starsFor(int levelId, int score) {
    const LevelMapMeta* level = LevelCatalogue::instance().getMeta(levelId);
    return level && level->starScore1 > 0 ? level->starsFor(score) : 0;
}

/// The level's rewards, from the star after `from` up to `to`.
int coinsForStars(int levelId, int from, int to) {
    const LevelMapMeta* level = LevelCatalogue::instance().getMeta(levelId);
    if (!level) return 0;
    const std::vector<int>& perStar = level->gameData.rewardTargets;
    int coins = 0;
    // The reward of star 1 is at index 0, so going from 1 star to 3 pays the entries 1 and 2. A
    // list shorter than the stars pays what it has.
    for (int star = from; star < to && star < std::ssize(perStar); ++star) coins += perStar[star];
    return coins;
}

/// Returns the stars gained.
int keepBestScore(int levelId, int score) {
    auto& user = UserManager::instance();
    auto& game = GameData::instance();
    const int best = user.getUserScore(levelId);
    const int oldStars = starsFor(levelId, best);
    // Never negative: a replay that earns 1 star where the best had 3 gains 0 and takes nothing
    // away.
    const int gained = std::max(0, starsFor(levelId, score) - oldStars);
    if (score > best) {
        user.setUserScore(levelId, score);
        user.addStarCount(gained);
    }
    // Written either way: a teaching win opens no dialog that would clear it.
    game.isStarImproved = gained > 0 && !isBossLevel(levelId);
    if (game.isStarImproved) game.oldStarCount = oldStars;
    return gained;
}

void refundLife() {
    auto& user = UserManager::instance();
    auto& game = GameData::instance();
    // Taking the number out of `GameData` means that a second call for the same play gives
    // nothing.
    const int livesAtStart = std::exchange(game.livesAtStart, 0);
    const bool wasTaken = livesAtStart > 0 && !game.isUnlimitedLivesPlay;
    // A player who began with full lives and has full lives again has already got this one back by
    // waiting.
    const bool hasGrownBack = livesAtStart == kFullLives && user.lives() == kFullLives;
    if (wasTaken && !hasGrownBack && !UserEnergyRecoverManager::instance().isUnlimited()) user.addEnergy(1);
}

void openNextLevel(int levelId) {
    auto& user = UserManager::instance();
    const int lastLevel = std::min(kHighestLevel, LevelCatalogue::instance().levelCount());
    // Replays of older levels, and a win on the last level, open nothing.
    if (levelId != user.topLevel() || levelId >= lastLevel) return;

    user.setTopLevelId(levelId + 1);
    GameData::instance().isNewLevelUnlock = true;
    UserTagManager::instance().passTopLevel();
    if (KivoSDK::isLogin()) DataServerManager::instance().syncLocalToCloud();
}

/// Boss levels pay no coins: their stars never count as improved.
void payForStars(int levelId, int stars) {
    auto& game = GameData::instance();
    // `oldStarCount` is fresh only when `isStarImproved` is set, so the flag has to be tested
    // first.
    game.winCoins = game.isStarImproved ? coinsForStars(levelId, game.oldStarCount, stars) : 0;
    if (game.winCoins > 0) UserManager::instance().addSecondaryCurrency(game.winCoins);
}

/// A gem for each new star, once the player has come far enough to have the bank, and while its window is open.
std::optional<BankFilling> fillBank(int starsGained) {
    auto& bank = BankManager::instance();
    if (starsGained < 1 || UserManager::instance().topLevel() < BankManager::kUnlockLevel) return std::nullopt;
    const bool isFirstOpening = !bank.isUnlocked();
    if (isFirstOpening) bank.unlock();
    if (!bank.isOpen()) return std::nullopt;

    // The gems are read before the new ones go in, so that the dialog can count up from the old
    // number.
    const BankFilling filling{.gemsBefore = bank.gems(), .isFirstOpening = isFirstOpening};
    bank.addGems(starsGained);
    return filling;
}

void openNextMap(int levelId) {
    auto& user = UserManager::instance();
    auto& game = GameData::instance();
    // Only a boss win on the player's own top map opens another map, so beating an old boss again
    // changes nothing.
    if (!isBossLevel(levelId) || game.mapId != user.userRef().mapId) return;
    user.setTopMapId(game.mapId + 1);
    game.isNewMap = true;
}

}  // namespace

LevelWin recordWin(int levelId, int score) {
    auto& user = UserManager::instance();
    // Read before the flag is cleared below, since it decides whether this win is a teaching one.
    const bool isFirstGame = user.userRef().isFirstTimeEnterGame;
    // The members are set in this order. `isTeaching` compares with the top level, so it has to be
    // settled before `openNextLevel` raises that. A replay of a teaching level is below the top
    // level and counts as a normal win.
    LevelWin win{
        .stars = starsFor(levelId, score),
        .starsGained = keepBestScore(levelId, score),
        .isTeaching = isFirstGame || (levelId == user.topLevel() && levelId <= LevelCatalogue::kTeachingLevelCount),
    };
    if (isFirstGame) user.setIsFirstTimeEnterGame(false);
    // A teaching win skips `payForStars`, and would otherwise leave the coins of an earlier win
    // here.
    GameData::instance().winCoins = 0;
    if (!win.isTeaching) {
        refundLife();
        payForStars(levelId, win.stars);
    }
    openNextLevel(levelId);
    openNextMap(levelId);
    // After the next level is open: the bank comes with a top level.
    if (!win.isTeaching) win.bank = fillBank(win.starsGained);
    return win;
}

void recordLoss(int levelId) {
    ++GameData::instance().failCount;
    if (levelId == UserManager::instance().topLevel()) UserTagManager::instance().failTopLevel();
}

}  // namespace zun
