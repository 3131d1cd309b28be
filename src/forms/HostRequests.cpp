#include "forms/HostRequests.h"

#include "engine/base/Post.h"
#include "host/KivoSDK.h"
#include "player/profile/UserManager.h"

namespace hostRequest {

void purchase(PayType payId) {
    engine::post([payId] { KivoSDK::pay(payId); });
}

bool isVideoReady() {
    return KivoSDK::hasRewardAd(KivoSDK::kFreeVideo);
}

void video(VideoType reward) {
    engine::post([reward] {
        UserManager::instance().addAllRewardAdShow(1);
        KivoSDK::showRewardAd(KivoSDK::kFreeVideo, reward);
    });
}

}  // namespace hostRequest
