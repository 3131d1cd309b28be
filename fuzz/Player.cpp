/*
 * Brings up the player's data and then exercises the code that works on it. startPlayer loads the
 * game tables and the profile, recounts stars and starts the energy check; usePlayer runs through
 * offers, currencies, items and energy on the shared managers, so what one call changes is still
 * there for the next.
 */
#include "fuzz/Player.h"

#include "app/startup/ProfileStartup.h"
#include "common/tables/RunDataManager.h"
#include "component/editorData/EditorDataManager.h"
#include "player/cloud/StorageDataKit.h"
#include "player/offers/BankManager.h"
#include "player/offers/ExtraManager.h"
#include "player/offers/FirstValueGiftManager.h"
#include "player/offers/TreatManager.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "player/profile/UserManager.h"
#include "player/segmentation/UserTagManager.h"

namespace fuzz {
namespace {

constexpr double kUnlimitedMinutes = 30;

void useOffers() {
    TreatManager::instance().getReduTimmer();
    TreatManager::instance().openNextStage(UserManager::instance().topLevel());
    BankManager::instance().getReduTimmer();
    BankManager::instance().getNowBankState();
    FirstValueGiftManager::instance().getReduTimmer();
    FirstValueGiftManager::instance().offerOnce();
    // Null when nothing is on sale, and then no pack is bought.
    if (const auto* pack = ExtraManager::instance().firstOnSale()) {
        ExtraManager::pictureOf(*pack);
        for (const RewardInfo& goods : pack->goods) UserManager::instance().addItem(goods.id, goods.count);
        ExtraManager::instance().buyCompleteFunc(pack->key);
    }
}

}  // namespace

void startPlayer() {
    cc::EditorDataManager::instance().initGameDataWithFile("gamedata.bin");
    zun::RunDataManager::instance().initDatas();
    zun::loadProfile();
    zun::recountStars();
    UserEnergyRecoverManager::instance().startCheckEnergy();
}

void usePlayer() {
    useOffers();
    UserManager& user = UserManager::instance();
    // Each amount is raised by 1 and then lowered by 2, so both gaining and spending run, and the
    // sum of the changes is -1.
    for (const int change : {1, -2}) {
        user.addEnergy(change);
        user.addPrimaryCurrency(change);
        user.addSecondaryCurrency(change);
        user.addUserPropNumber(ItemType::Mallet, change);
        UserEnergyRecoverManager::instance().checkEnergyIsFullTimer();
    }
    user.addUnlimitedEnergyTime(kUnlimitedMinutes);
    UserTagManager::instance().failTopLevel();
    // Writes the player's state, as changed above, to JSON and reads it straight back, so the
    // parser gets the values that the calls above left.
    zun::parseUserDefaultInfo(zun::buildUserDefaultInfoJson());
}

}  // namespace fuzz
