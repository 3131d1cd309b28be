/*
 * Collects the dialogs due on arrival and shows them one by one from its per-frame update. They
 * are pushed in reverse, since update takes from the back of the vector, so the offers that
 * queueOffers adds last come up first. Queueing an offer also changes a flag in its manager.
 */
#include "screens/map/MapDialogQueue.h"

#include <utility>

#include "common/LevelStart.h"
#include "component/ui/UIManager.h"
#include "forms/offers/UIFormBank.h"
#include "forms/rewards/LoginGift.h"
#include "forms/rewards/UIFormItemTip.h"
#include "player/GameData.h"
#include "player/offers/BankManager.h"
#include "player/offers/ExtraManager.h"
#include "player/offers/FirstValueGiftManager.h"
#include "player/profile/UserManager.h"
#include "screens/map/MapLevels.h"
#include "screens/map/Steps.h"
#include "screens/map/UIFormMainMenu.h"

namespace zun {
namespace {

constexpr auto kMapForm = "map";

void openBank() {
    if (auto* bank = cc::popUp<UIFormBank>("bank")) bank->opensLevelStartOnClose = false;
}

}  // namespace

MapDialogQueue::MapDialogQueue(UIFormMainMenu& form, int level, Arrival arrival) : form_(form), level_(level) {
    const UserExtendRef& profile = UserManager::instance().extendRef();
    // With a rating and a sign-in due as well, the vector is LevelStart, Rating, SignIn, and the
    // player sees SignIn, Rating, LevelStart.
    if (arrival == Arrival::NewLevel) {
        dialogs_.push_back(Dialog::LevelStart);
        if (level == mapLevels::kRating) dialogs_.push_back(Dialog::Rating);
    }
    if (level >= mapLevels::kFirstSignIn && profile.isCanGetDailySignInGift) dialogs_.push_back(Dialog::SignIn);
    if (profile.isPresentCoinNext_FB) dialogs_.push_back(Dialog::LoginGift);
    queueOffers();
    scheduleUpdate();
}

void MapDialogQueue::queueOffers() {
    auto& user = UserManager::instance();
    if (form_.checkBtnEnable(MapSaleProductType::Seasonal) && !user.extendRef().isPopExtraUI) {
        // Set when the pack is queued, not when it is shown, so a queue that is dropped early has
        // still used up its turn.
        user.setPopExtraUI(true);
        dialogs_.push_back(Dialog::SeasonalPack);
    }

    auto& firstPack = FirstValueGiftManager::instance();
    if (firstPack.isOpen() && firstPack.isCanPop()) {
        firstPack.setIsCanPop(false);
        dialogs_.push_back(Dialog::FirstValuePack);
    }

    auto& bank = BankManager::instance();
    if (bank.isUnlocked() && bank.isOpen()) {
        // Reads and clears the pending flag in one step, even when the bank would be queued anyway
        // for its first time.
        const bool hasGrown = std::exchange(bank.isGoldPopPending, false);
        if (hasGrown || !bank.isFirstPop()) dialogs_.push_back(Dialog::PiggyBank);
    }
    if (bank.isTimeOverBoard()) {
        bank.setTimeOverBoard(false);
        dialogs_.push_back(Dialog::BankExpired);
    }
}

void MapDialogQueue::update(float /*seconds*/) {
    // Comes before any use of form_, whose address alone isMapLeft compares.
    if (isMapLeft()) return removeFromParent();
    if (isWaiting_ || cc::UIManager::instance().isPopUpFormExit()) return;
    // Reached only after the last dialog has closed, because an open pop-up returns above.
    if (dialogs_.empty()) {
        form_.setTouchEnable(true);
        return removeFromParent();
    }
    const Dialog next = dialogs_.back();
    dialogs_.pop_back();
    show(next);
}

bool MapDialogQueue::isMapLeft() const {
    // The next scene is built while this one still runs, for a tick at least, and the pop-ups are then its own.
    return GameData::instance().isSwitchRunning ||
           cc::UIManager::instance().getFormByName<UIFormMainMenu>(kMapForm) != &form_;
}

void MapDialogQueue::show(Dialog dialog) {
    switch (dialog) {
        case Dialog::LevelStart: openLevelStart(level_); break;
        case Dialog::Rating: cc::popUp("rate_us"); break;
        case Dialog::SignIn: cc::popUp("sign_in"); break;
        case Dialog::SeasonalPack: cc::popUp("seasonal"); break;
        case Dialog::FirstValuePack: cc::popUp("first_gift"); break;
        case Dialog::PiggyBank: showPiggyBank(); break;
        case Dialog::BankExpired: cc::popUp("bank_02"); break;
        case Dialog::LoginGift:
            isWaiting_ = true;
            showLoginGift(liveness().guard([this] { isWaiting_ = false; }));
            break;
    }
}

void MapDialogQueue::showPiggyBank() {
    auto& bank = BankManager::instance();
    // False until the introduction below has run once; after that the bank opens directly.
    if (bank.isFirstPop()) return openBank();

    // The first time, its button flies to the side of the map beforehand.
    isWaiting_ = true;
    // checkBtnEnable allows the bank's button on the map only when isFirstPop holds.
    bank.setBankIsFirstPop(true);
    auto* tip = cc::popUp<UIFormItemTip>(UIFormItemTip::kName);
    if (tip) tip->flyMapIcon(MapSaleProductType::PiggyBank, form_.findEmptyIconOr());
    mapSteps::afterClosing(tip, *this, [this] {
        openBank();
        // Cleared after openBank, so that update finds the bank already open and doesn't show the
        // next dialog over it.
        isWaiting_ = false;
    });
}

}  // namespace zun
