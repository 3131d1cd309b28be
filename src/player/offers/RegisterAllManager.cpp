/*
 * Loads the managers one after another; the list of packs that the first one asks for may arrive
 * long after this returns.
 */
#include "player/offers/RegisterAllManager.h"

#include "player/offers/BankManager.h"
#include "player/offers/ExtraManager.h"
#include "player/offers/FirstValueGiftManager.h"
#include "player/offers/TreatManager.h"

void RegisterAllManager::loadAllManager() {
    ExtraManager::instance().loadAllExtaData();
    TreatManager::instance().load();
    BankManager::instance().loadAllData();
    FirstValueGiftManager::instance().loadData();
}
