/*
 * Loads the player's profile before the data, services and daily rules that follow it, and
 * separately rebuilds the star count from saved scores. Both steps work on the one UserManager, so
 * the profile must be loaded before the stars are counted.
 */
#include "app/startup/ProfileStartup.h"

#include "app/startup/DownloadLogic.h"
#include "common/LevelCatalogue.h"
#include "common/Tools.h"
#include "player/GameData.h"
#include "player/offers/RegisterAllManager.h"
#include "player/profile/DailyRules.h"
#include "player/profile/UserManager.h"
#include "player/results/ADsLogic.h"
#include "player/results/FBLogic.h"
#include "player/results/PaymentLogic.h"
#include "player/segmentation/UserTagManager.h"

namespace zun {
namespace {

constexpr ItemType kWelcomeGifts[] = {
    ItemType::Mallet,          ItemType::Swap,          ItemType::BurrBomb, ItemType::Crosswind, ItemType::StartMoves,
    ItemType::StartColourBomb, ItemType::StartBlasters,
};

void welcomeNewPlayer() {
    auto& user = UserManager::instance();
    if (!user.userRef().isNewPlayer) return;
    for (const ItemType booster : kWelcomeGifts) user.addUserPropNumber(booster, 1);
    // Cleared so that a later call does not give the gifts again.
    user.setIsNewPlayer(false);
    user.setFirstEnterGameDay(Tools::getDayNumber());
    user.setPopUpOpenScene(false);
}

}  // namespace

void loadProfile() {
    UserManager::instance().load();
    UserTagManager::instance().load();
    GameData::instance().loadAll();
    PaymentLogic::init();
    RegisterAllManager::loadAllManager();
    ADsLogic::init();
    FBLogic::init();
    DownloadLogic::init();
    welcomeNewPlayer();
    daily::initDay();
    daily::initSign();
}

void recountStars() {
    auto& user = UserManager::instance();
    if (!user.userRef().isCalculateStarCount) return;
    // Cleared before the stars are added, so a second call does not add them twice.
    user.setIsCalculateStarCount(false);
    for (const auto& [level, meta] : LevelCatalogue::instance().metas()) {
        // The top level itself is left out: with a top level of 5, levels 1 to 4 count.
        if (level >= 1 && level < user.topLevel()) user.addStarCount(meta.starsFor(user.getUserScore(level)));
    }
}

}  // namespace zun
