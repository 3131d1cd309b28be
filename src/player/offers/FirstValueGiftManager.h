#pragma once

#include <string>

#include "common/Time.h"
#include "component/SingletonT.h"
#include "player/RepeatingCheck.h"
#include "player/Saved.h"

/// The first-purchase pack: offered once, for three days, and gone for good when it is bought or its time is up.
/// While it is open the map may pop it up once a day.
class FirstValueGiftManager : public cc::SingletonT<FirstValueGiftManager> {
public:
    static constexpr int kOfferSeconds = 3 * kSecondsPerDay;

    FirstValueGiftManager();

    void loadData();
    void createScheduler();

    /// Opens the offer, unless it is or has been open.
    void offerOnce();
    /// Also closes the pack's form.
    void closeFirstValue();

    /// The pack has been offered, now or before.
    bool isUnlocked() const { return unlocked_.get(); }
    bool isOpen() const { return open_.get(); }
    bool isCanPop() const { return canPop_.get(); }
    int secondsLeft() const { return secondsLeft_; }
    /// The time left as "71:59:00"; empty when there is none.
    std::string getReduTimmer() const;

    void setIsUnLock(bool unlocked);
    void setIsOpen(bool open) { open_.set(open); }
    void setIsCanPop(bool canPop) { canPop_.set(canPop); }
    void setNowDay(int dayNumber) { popDay_.set(dayNumber); }
    /// Unix seconds.
    void setLimitTimmer(int deadline) { deadline_.set(deadline); }

private:
    void checkDeadline();
    void allowPopOnNewDay();

    Saved<bool> unlocked_{"FirstValueGiftIsUnlock"};
    Saved<bool> open_{"FirstValueGiftHasOpen"};
    Saved<bool> canPop_{"FirstValueGiftCanPop", true};
    Saved<int> unlockDay_;
    Saved<int> popDay_;  ///< The last day on which the pop-up was allowed again.
    Saved<int> deadline_{"FirstValueGiftLimitTimmer"};
    int secondsLeft_ = 0;
    RepeatingCheck check_;
};
