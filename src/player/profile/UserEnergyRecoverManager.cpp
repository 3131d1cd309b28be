#include "player/profile/UserEnergyRecoverManager.h"

#include <algorithm>
#include <cstdint>

#include "common/RefreshEvents.h"
#include "player/profile/UserManager.h"

namespace {

constexpr float kCheckInterval = 0.02f;

}  // namespace

UserEnergyRecoverManager::UserEnergyRecoverManager() {
    refreshEnergy();
}

void UserEnergyRecoverManager::startCheckEnergy() {
    check_.start("startCheckEnergy", kCheckInterval, [this] { checkEnergyIsFullTimer(); });
}

void UserEnergyRecoverManager::checkEnergyIsFullTimer() {
    if (refreshEnergy()) refresh::fire(refresh::kLife);
    unlimitedSecondsLeft_ = secondsUntil(UserManager::instance().extendRef().notConsumeEnergyBuff);
}

bool UserEnergyRecoverManager::refreshEnergy() {
    UserManager& user = UserManager::instance();
    const int now = unixNow();
    const int lives = user.lives();
    // Negative if the clock was set back: the wait then lasts until the clock has caught up.
    const std::int64_t waited = std::int64_t{now} - user.userRef().updateTime;
    const int earned = static_cast<int>(std::max<std::int64_t>(waited, 0) / kSecondsPerLife);

    if (lives >= kFullLives - earned) {
        // While lives are full the wait keeps starting over, so the first one lost takes its whole time.
        user.setRecoveredEnergy(std::max(lives, kFullLives), now);
        nextLifeSecondsLeft_ = 0;
    } else {
        const int towardsNext = static_cast<int>(waited - std::int64_t{earned} * kSecondsPerLife);
        user.setRecoveredEnergy(lives + earned, now - towardsNext);
        nextLifeSecondsLeft_ = kSecondsPerLife - towardsNext;
    }
    return user.lives() > lives;
}

UserEnergyRecoverManager::CountdownMode UserEnergyRecoverManager::getCountdownMode() const {
    return isUnlimited() ? CountdownMode::Unlimited : CountdownMode::NextLife;
}
