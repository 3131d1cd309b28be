/*
 * Keeps the offer as saved flags and a saved deadline, watched by a repeating check. Opening it
 * writes all of them and starts the check, which works out the seconds left from the deadline,
 * fires the timer events and closes the offer at zero. Since the deadline is saved rather than the
 * time left, the offer also runs down while the game is closed. After a restart, loading resumes
 * the check only for an offer that is still open.
 */
#include "player/offers/FirstValueGiftManager.h"

#include "common/RefreshEvents.h"
#include "common/Tools.h"
#include "player/offers/OfferTools.h"

namespace {

constexpr auto kPackForm = "first_gift";

}  // namespace

FirstValueGiftManager::FirstValueGiftManager()
    : unlockDay_("FirstValueGiftUnLockDay", Tools::getDayNumber()),
      popDay_("FirstValueGiftNowDay", Tools::getDayNumber()) {}

void FirstValueGiftManager::loadData() {
    unlocked_.load();
    open_.load();
    canPop_.load();
    unlockDay_.load();
    popDay_.load();
    deadline_.load();
    if (isOpen() && isUnlocked()) createScheduler();
}

void FirstValueGiftManager::createScheduler() {
    check_.start("CheckFirstValueTime", offer::kCheckInterval, [this] { checkDeadline(); });
}

void FirstValueGiftManager::offerOnce() {
    // Closing leaves the unlocked flag set, and so this test lets the offer open only once.
    if (isOpen() || isUnlocked()) return;

    secondsLeft_ = kOfferSeconds;
    setIsUnLock(true);
    setIsOpen(true);
    setLimitTimmer(unixNow() + kOfferSeconds);
    createScheduler();
}

void FirstValueGiftManager::closeFirstValue() {
    setIsOpen(false);
    setLimitTimmer(0);
    offer::closePopUp(kPackForm);
    refresh::fire(refresh::kMapOffers);
}

std::string FirstValueGiftManager::getReduTimmer() const {
    return offer::countdownText(secondsLeft_, offer::LongTimes::AsHours);
}

void FirstValueGiftManager::setIsUnLock(bool unlocked) {
    unlocked_.set(unlocked);
    if (!unlocked) return;

    unlockDay_.set(Tools::getDayNumber());
    // Today counts as used, so the check can allow the pop-up again from tomorrow at the earliest.
    setNowDay(unlockDay_.get());
}

void FirstValueGiftManager::checkDeadline() {
    if (!isOpen()) return;

    secondsLeft_ = secondsUntil(deadline_.get());
    if (secondsLeft_ > 0) {
        refresh::fire(refresh::kFirstGiftFormTimer);
        refresh::fire(refresh::kFirstGiftIconTimer);
    } else {
        closeFirstValue();
    }
    allowPopOnNewDay();
}

void FirstValueGiftManager::allowPopOnNewDay() {
    if (isCanPop()) return;

    // With 100 saved, day 101 allows the pop-up, while day 100, or 99 after the clock was set
    // back, does not.
    if (const int today = Tools::getDayNumber(); today > popDay_.get()) {
        setIsCanPop(true);
        setNowDay(today);
    }
}
