/*
 * Passes requests to the host through `engine::post`, so that the caller's own work is finished
 * before the host is called.
 */
#include "forms/HostRequests.h"

#include "component/ui/UIManager.h"
#include "engine/base/Post.h"
#include "engine/io/SavedValues.h"
#include "forms/profile/UIFormUnsaved.h"
#include "host/KivoSDK.h"
#include "player/profile/UserManager.h"

namespace hostRequest {

void purchase(PayType payId, const std::function<void()>& hold) {
    if (engine::SavedValues::instance().failure()) {
        cc::popUp(zun::UIFormUnsaved::kPurchaseWaitsName);
        return;
    }
    // Runs now, not in the posted call, so what the purchase is for is already kept when the store
    // is asked.
    if (hold) hold();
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
