#include "player/offers/BankManager.h"

#include <algorithm>
#include <optional>

#include "common/RefreshEvents.h"
#include "component/ui/UIManager.h"
#include "engine/io/SavedValues.h"
#include "engine/io/TextValue.h"
#include "player/GameData.h"
#include "player/offers/OfferTools.h"
#include "player/profile/UserLists.h"

namespace {

constexpr int kClosedAfterExpiry = 5 * kSecondsPerDay;
constexpr int kClosedAfterPurchase = 10 * kSecondsPerDay;

constexpr auto kMapForm = "map";
constexpr auto kBankForm = "bank";
constexpr auto kExpiryForm = "bank_02";

/// The purchases that are held, each as its gems and the end of its window: "40_1798891200,50_1799755200,". Older
/// versions held one purchase, as its gems alone ("40", or "0" for none), and kept no window.
constexpr auto kHeldKey = "BankGemsHeldForPurchase";

}  // namespace

void BankManager::loadAllData() {
    unlocked_.load();
    open_.load();
    introduced_.load();
    expiryPending_.load();
    gems_.load();
    deadline_.load();
    adoptOlderHold();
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

void BankManager::holdForPurchase() {
    std::vector<Hold> held = holds();
    std::erase_if(held, [this](const Hold& hold) { return isOfOpenWindow(hold); });
    held.push_back({.gems = gems(), .windowEnd = deadline_.get()});
    setHolds(held);
}

BankManager::Payout BankManager::takePurchase() {
    std::vector<Hold> held = holds();
    if (held.empty()) return {.gems = gems(), .endsWindow = true};

    // The newest first: a "paid" most likely answers the last tap, and the open window's hold is always the newest.
    // An ended window's hold is paid by a "paid" that comes with no newer one held.
    const Hold newest = held.back();
    held.pop_back();
    setHolds(held);
    if (isOfOpenWindow(newest)) return {.gems = std::max(gems(), newest.gems), .endsWindow = true};
    return {.gems = newest.gems, .endsWindow = false};
}

void BankManager::resettingTimmerAndData(WindowEnd end) {
    isGoldPopPending = false;
    secondsLeft_ = 0;
    setPigGlodNum(0);
    setBankIsOpen(false);

    if (end == WindowEnd::Bought) {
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

/// An older version's purchase was tapped in the window that the saved deadline ends, or, if the bank was closed, in
/// one that had ended before it; no window that opens later ends then. The deadline says so only until the bank
/// rolls on, so the purchase is given its window as the save is read.
void BankManager::adoptOlderHold() {
    const std::optional<int> olderHold = engine::parseNumber<int>(engine::SavedValues::instance().getString(kHeldKey));
    if (!olderHold) return;
    std::vector<Hold> held;
    if (*olderHold > 0) held.push_back({.gems = *olderHold, .windowEnd = deadline_.get()});
    setHolds(held);
}

std::vector<BankManager::Hold> BankManager::holds() const {
    std::vector<TimeRef> entries;
    savedList::decode(engine::SavedValues::instance().getString(kHeldKey), entries);
    std::vector<Hold> held;
    for (const auto& [gems, windowEnd] : entries) held.push_back({.gems = gems, .windowEnd = windowEnd});
    return held;
}

void BankManager::setHolds(const std::vector<Hold>& held) {
    std::vector<TimeRef> entries;
    for (const Hold& hold : held) entries.push_back({.id = hold.gems, .time = hold.windowEnd});
    engine::SavedValues::instance().setString(kHeldKey, savedList::encode(entries));
}

bool BankManager::isOfOpenWindow(const Hold& hold) const {
    return isOpen() && hold.windowEnd == deadline_.get();
}
