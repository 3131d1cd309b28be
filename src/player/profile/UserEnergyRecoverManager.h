#pragma once

#include "common/Time.h"
#include "component/SingletonT.h"
#include "player/RepeatingCheck.h"

/// Gives lives back as time passes, whether the game runs or not, and knows which countdown to show beside them.
/// It has no saved state of its own: everything follows from the profile and the clock.
class UserEnergyRecoverManager : public cc::SingletonT<UserEnergyRecoverManager> {
public:
    enum class CountdownMode {
        Unlimited = 1,  ///< Starting a level costs no life.
        NextLife = 2,
    };

    static constexpr int kSecondsPerLife = 30 * kSecondsPerMinute;

    /// Credits the lives earned while the game was closed.
    UserEnergyRecoverManager();

    /// From now on, in every scene, checks fifty times a second.
    void startCheckEnergy();
    void checkEnergyIsFullTimer();
    /// Credits the lives that are due, without telling the screens. Returns whether there were any.
    bool refreshEnergy();

    // As of the last check.
    CountdownMode getCountdownMode() const;
    bool isUnlimited() const { return unlimitedSecondsLeft_ > 0; }
    /// Until unlimited lives end, or else until the next life; 0 if lives are full.
    int getCountdownSecondRemain() const { return isUnlimited() ? unlimitedSecondsLeft_ : nextLifeSecondsLeft_; }

private:
    int unlimitedSecondsLeft_ = 0;
    int nextLifeSecondsLeft_ = 0;
    RepeatingCheck check_;
};
