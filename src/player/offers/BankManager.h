#pragma once

#include <string>
#include <vector>

#include "common/Time.h"
#include "component/SingletonT.h"
#include "player/RepeatingCheck.h"
#include "player/Saved.h"

/// The piggy bank. Wins fill it with gems, which the player may buy while a window is open. A window's end empties
/// the bank and closes it for a while; then the next window opens by itself.
class BankManager : public cc::SingletonT<BankManager> {
public:
    /// Which picture of the bank to show.
    enum class State { Empty = 0, Filling = 1, Heavy = 2, Full = 3 };
    enum class WindowEnd { Expired, Bought };

    static constexpr int kUnlockLevel = 20;
    static constexpr int kHeavyGems = 36;
    static constexpr int kFullGems = 60;
    static constexpr int kWindowSeconds = 5 * kSecondsPerDay;

    void loadAllData();
    void createScheduler();

    /// Gives the player the bank, with its first window open.
    void unlock();
    /// Up to a full bank. Reaching a heavier state sets `isGoldPopPending`.
    void addGems(int count);
    /// What a purchase of the bank pays out, and whether it ends the window as bought.
    struct Payout {
        int gems = 0;
        bool endsWindow = false;
    };

    /// The player has asked the store for the bank. What it holds now is theirs if they pay, even after the window,
    /// and even if the store answers only at a later start: phones hand an unfinished purchase over then. It is held
    /// until its own "paid" comes, also when the store first reports the purchase as failed or cancelled. The taps of
    /// one window are one purchase, which holds what the bank held at the last of them.
    void holdForPurchase();
    /// Takes the purchase that a "paid" pays for. The store names only the product, so a "paid" pays the newest
    /// purchase that is held, the one of the last tap, and each is paid once. One of the window that is open pays
    /// what the bank holds now, if that is more, and buys the window; one of a window that has ended pays what it
    /// held, and leaves the bank as it is, whatever a later window is filling. With nothing held, a "paid" buys the
    /// bank as it is.
    Payout takePurchase();
    /// Ends the window. After a purchase, call it once the gems have been paid out.
    void resettingTimmerAndData(WindowEnd end);

    bool isUnlocked() const { return unlocked_.get(); }
    bool isOpen() const { return open_.get(); }
    /// The map has introduced the bank.
    bool isFirstPop() const { return introduced_.get(); }
    /// A window ended unseen, and the map still has to say so.
    bool isTimeOverBoard() const { return expiryPending_.get(); }
    int gems() const { return gems_.get(); }
    State getNowBankState() const;
    int secondsLeft() const { return secondsLeft_; }
    /// The time left as "2 days" or "23:00:00"; empty when there is none.
    std::string getReduTimmer() const;

    void setBankIsUnlock(bool unlocked) { unlocked_.set(unlocked); }
    void setBankIsOpen(bool open) { open_.set(open); }
    void setBankIsFirstPop(bool introduced) { introduced_.set(introduced); }
    void setTimeOverBoard(bool pending) { expiryPending_.set(pending); }
    void setPigGlodNum(int gems) { gems_.set(gems); }
    /// The end of the window, or of the closed time, in Unix seconds.
    void setLimitTimmer(int deadline) { deadline_.set(deadline); }

    /// The last win moved the bank up a state, and the map should show it. Not saved.
    bool isGoldPopPending = false;

private:
    void checkDeadline();
    void openWindow();
    void announceExpiry();

    /// What a purchase held at its tap, and the end of the window it was made in.
    struct Hold {
        int gems = 0;
        int windowEnd = 0;
    };
    void adoptOlderHold();
    std::vector<Hold> holds() const;
    void setHolds(const std::vector<Hold>& holds);
    bool isOfOpenWindow(const Hold& hold) const;

    Saved<bool> unlocked_{"BankPotIsUnlock"};
    Saved<bool> open_{"BankPotIsOpen"};
    Saved<bool> introduced_{"BankFirstPop"};
    Saved<bool> expiryPending_{"BankTimeOverBoard"};
    Saved<int> gems_{"NowBankGlodNum"};
    Saved<int> deadline_{"BankLimitTimmer"};
    int secondsLeft_ = 0;
    RepeatingCheck check_;
};
