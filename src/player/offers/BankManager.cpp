#include "player/offers/BankManager.h"

#include "common/RefreshEvents.h"
#include "component/ui/UIManager.h"
#include "player/GameData.h"
#include "player/offers/OfferTools.h"

namespace {

constexpr int kClosedAfterExpiry = 5 * kSecondsPerDay;
constexpr int kClosedAfterPurchase = 10 * kSecondsPerDay;

constexpr auto kMapForm = "map";
constexpr auto kBankForm = "bank";
constexpr auto kExpiryForm = "bank_02";

}  // namespace

void BankManager::loadAllData() {
    unlocked_.load();
    open_.load();
    introduced_.load();
    expiryPending_.load();
    gems_.load();
    deadline_.load();
    gemsHeld_.load();
    createScheduler();
}

void BankManager::createScheduler() {
    check_.start("CheckBankTimmer", offer::kCheckInterval, [this] { checkDeadline(); });
}

void BankManager::unlock() {
    setBankIsUnlock(true);
    openWindow();
}

void BankManager::addGems(int count) {
    const int before = gems();
    setPigGlodNum(std::min(before + count, kFullGems));
    for (int mark : {kHeavyGems, kFullGems}) {
        if (before < mark && gems() >= mark) isGoldPopPending = true;
    }
}

void BankManager::resettingTimmerAndData(WindowEnd end) {
    isGoldPopPending = false;
    secondsLeft_ = 0;
    setPigGlodNum(0);
    setBankIsOpen(false);

    if (end == WindowEnd::Bought) {
        releaseHold();
        setTimeOverBoard(false);
        setLimitTimmer(unixNow() + kClosedAfterPurchase);
        refresh::fire(refresh::kBankBought);
    } else {
        setLimitTimmer(unixNow() + kClosedAfterExpiry);
        announceExpiry();
        offer::closePopUp(kBankForm);
    }
    refresh::fire(refresh::kMapOffers);
}

BankManager::State BankManager::getNowBankState() const {
    if (gems() >= kFullGems) return State::Full;
    if (gems() >= kHeavyGems) return State::Heavy;
    return gems() > 0 ? State::Filling : State::Empty;
}

std::string BankManager::getReduTimmer() const {
    return offer::countdownText(secondsLeft_, offer::LongTimes::AsDays);
}

void BankManager::checkDeadline() {
    if (!isUnlocked()) return;

    const int seconds = secondsUntil(deadline_.get());
    if (isOpen() && seconds > 0) {
        secondsLeft_ = seconds;
        refresh::fire(refresh::kBankFormTimer);
        refresh::fire(refresh::kBankIconTimer);
    } else if (isOpen()) {
        resettingTimmerAndData(WindowEnd::Expired);
    } else if (seconds == 0) {
        openWindow();
        refresh::fire(refresh::kMapOffers);
    }
}

void BankManager::openWindow() {
    secondsLeft_ = kWindowSeconds;
    setTimeOverBoard(false);
    setBankIsOpen(true);
    setLimitTimmer(unixNow() + kWindowSeconds);
}

void BankManager::announceExpiry() {
    cc::UIManager& ui = cc::UIManager::instance();
    if (ui.getFormByName(kMapForm) && !GameData::instance().isSwitchRunning) {
        ui.popUpFormByName(kExpiryForm);
    } else {
        setTimeOverBoard(true);
    }
}
