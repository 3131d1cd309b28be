#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "host/Host.h"

/// Any status but `Paid` is a purchase that did not happen.
enum class PayStatus { Paid = 0, Failed = 1, Cancelled = 2 };
/// What a result from the social network is about.
enum class SocialResult { Login = 1 };

/// The one door to the program that hosts the game. Without a host, every question has an empty answer.
///
/// A purchase, a video and a login are only asked for here. Their results come in a later tick, or never, and go to
/// the handlers in player/results, which grant the goods and fire the events that the forms listen to.
class KivoSDK : public engine::Service<KivoSDK> {
public:
    /// The placement of all the game's rewarded videos.
    static constexpr auto kFreeVideo = "freevideo";

    static void setHost(std::shared_ptr<Host> host) { instance().host_ = std::move(host); }
    /// For the services that have no short cut below.
    static Host& host() { return *instance().host_; }

    static std::string getConfig(HostSetting setting) { return host().getConfig(setting); }
    static void trackEvent(const std::string& name) { host().trackEvent(name); }
    static void rateUs() { host().rateUs(); }
    /// The address and the subject are in `ProgramSettings`.
    static void postEmail(const std::string& address, const std::string& subject) {
        host().postEmail(address, subject);
    }
    /// Hands the question of quitting to the host.
    static void onQuit() { host().onQuit(); }

    static void pay(PayType payId) { host().pay(payId); }
    /// The store's local prices, as a JSON object by pay id.
    static std::string getPaymentDatas() { return host().getPaymentDatas(); }

    static bool hasRewardAd(const std::string& tag) { return host().hasRewardAd(tag); }
    static void showRewardAd(const std::string& tag, VideoType type) { host().showRewardAd(tag, type); }

    static void login() { host().login(); }
    static void logout() { host().logout(); }
    static bool isLogin() { return host().isLogin(); }
    /// The player's social profile, as a JSON object with an "id", a "name" and a "picture".
    static std::string me() { return host().me(); }

    // No host has remote settings, so each is its default.

    static int getRemoteConfigInt(const std::string& /*key*/, int fallback) { return fallback; }
    static long getRemoteConfigLong(const std::string& /*key*/, long fallback) { return fallback; }
    static double getRemoteConfigDouble(const std::string& /*key*/, double fallback) { return fallback; }
    static bool getRemoteConfigBoolean(const std::string& /*key*/, bool fallback) { return fallback; }
    static std::string getRemoteConfigString(const std::string& /*key*/, std::string fallback) { return fallback; }

    // The host's side. Any thread may report; the handlers run on the engine thread in the next tick, in this order.

    static void reportPayment(PayType payId, PayStatus status);
    static void reportRewardAd(bool ok, VideoType type);
    static void reportSocial(SocialResult kind, bool ok, int value);
    static void reportAdShown(int kind, std::string tag);
    static void reportAdClosed(int kind, std::string tag);

    // The handlers. A result that has none is dropped, except for a paid purchase, which waits for one.

    void setPaymentResultCallback(std::function<void(PayStatus, PayType)> callback);
    std::function<void(bool ok, VideoType)> onRewardAdResultCallback;
    std::function<void(SocialResult, bool ok, int value)> onSNSCallback;
    std::function<void(int kind, const std::string& tag)> onAdshowdCallback;
    std::function<void(int kind, const std::string& tag)> onAdClosedCallback;

private:
    std::shared_ptr<Host> host_ = std::make_shared<Host>();
    std::function<void(PayStatus, PayType)> onPaymentResultCallback_;
    std::vector<PayType> earlyPurchases_;
};
