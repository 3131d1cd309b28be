#include "host/KivoSDK.h"

#include <utility>

#include "engine/base/Post.h"

namespace {

/// The handler is looked up on the engine thread, when the result gets there.
template <class Handler, class... Args>
void deliver(Handler KivoSDK::*slot, Args... args) {
    engine::post([=] {
        if (const Handler& handler = KivoSDK::instance().*slot) handler(args...);
    });
}

}  // namespace

void KivoSDK::reportPayment(PayType payId, PayStatus status) {
    engine::post([=] {
        KivoSDK& self = instance();
        if (self.onPaymentResultCallback_) {
            self.onPaymentResultCallback_(status, payId);
        } else if (status == PayStatus::Paid) {
            self.earlyPurchases_.push_back(payId);
        }
    });
}

void KivoSDK::reportRewardAd(bool ok, VideoType type) {
    deliver(&KivoSDK::onRewardAdResultCallback, ok, type);
}

void KivoSDK::reportSocial(SocialResult kind, bool ok, int value) {
    deliver(&KivoSDK::onSNSCallback, kind, ok, value);
}

void KivoSDK::reportAdShown(int kind, std::string tag) {
    deliver(&KivoSDK::onAdshowdCallback, kind, std::move(tag));
}

void KivoSDK::reportAdClosed(int kind, std::string tag) {
    deliver(&KivoSDK::onAdClosedCallback, kind, std::move(tag));
}

void KivoSDK::setPaymentResultCallback(std::function<void(PayStatus, PayType)> callback) {
    onPaymentResultCallback_ = std::move(callback);
    // In the next tick, by which start-up has loaded the offers that a purchase may close.
    for (const PayType payId : std::exchange(earlyPurchases_, {})) reportPayment(payId, PayStatus::Paid);
}
