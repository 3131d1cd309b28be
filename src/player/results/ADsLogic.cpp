/*
 * Handles the result of each reward video: a failed one changes nothing, a finished one is
 * rewarded by its type and then counted in the statistics. Lives are given here through
 * `UserManager`, while the other types only fire their event.
 */
#include "player/results/ADsLogic.h"

#include "common/RefreshEvents.h"
#include "common/Time.h"
#include "host/KivoSDK.h"
#include "player/profile/UserManager.h"

namespace {

constexpr int kSecondsBetweenLifeVideos = 10 * kSecondsPerMinute;
constexpr double kUnlimitedLivesMinutes = 0.5;

void reward(VideoType type) {
    UserManager& user = UserManager::instance();
    switch (type) {
        case VideoType::Life:
            KivoSDK::trackEvent("show_lifevideo_success");
            user.addEnergy(1);
            // The saved time is the end of the wait, not the moment of the video: one watched at
            // 1000 stores 1600. The life and this time are set before the event fires, so its
            // listeners find both up to date.
            user.setUserVideoTime(UserManager::kLifeVideoId, unixNow() + kSecondsBetweenLifeVideos);
            return refresh::fire(refresh::kLifeVideo);
        case VideoType::DoubleSignIn: return refresh::fire(refresh::kSignInVideo);
        case VideoType::FreeGems: return refresh::fire(refresh::kFreeGemsVideo);
        case VideoType::ExtraMoves:
            KivoSDK::trackEvent("show_revivalvideo_success");
            return refresh::fire(refresh::kExtraMovesVideo);
        case VideoType::DoubleCoins:
            KivoSDK::trackEvent("show_doublevideo_success");
            return refresh::fire(refresh::kDoubleCoinsVideo);
        case VideoType::UnlimitedLives:
            refresh::fire(refresh::kUnlimitedLivesVideo);
            return user.addUnlimitedEnergyTime(kUnlimitedLivesMinutes);
    }
}

}  // namespace

void ADsLogic::init() {
    KivoSDK::instance().onRewardAdResultCallback = [](bool ok, VideoType type) {
        if (!ok) return;
        reward(type);
        UserManager::instance().addAllRewardAdSuccess(1);
    };
}
