#pragma once

#include <string>

#include "host/PayType.h"
#include "host/VideoType.h"

/// The settings that a host supplies.
enum class HostSetting { AppId = 1, ServerRoot = 2, CountryCode = 7, AppVersion = 9, UserId = 11 };

/// A notification that the device shows later, whether or not the game is running.
struct LocalMessage {
    std::string key;  ///< What it is cancelled by.
    std::string title;
    std::string text;
    int time = 0;
    int repeatInterval = 0;
    bool hasSound = false;
    std::string soundName;
    std::string userInfo;
};

/// The program around the game: it owns the store, the videos, the social login and the way out. The game reaches it
/// through `KivoSDK`, and it answers through `KivoSDK::report...`. As it stands, this is a host that offers nothing.
class Host {
public:
    virtual ~Host() = default;

    virtual std::string getConfig(HostSetting) { return {}; }
    virtual void trackEvent(const std::string& /*name*/) {}
    virtual void rateUs() {}
    virtual void postEmail(const std::string& /*address*/, const std::string& /*subject*/) {}
    virtual void onQuit() {}

    /// Answered with `KivoSDK::reportPayment`, maybe only at a later start. Every "paid" pays, so report a purchase as
    /// paid once at most; "failed" or "cancelled" before it changes nothing.
    virtual void pay(PayType) {}
    virtual std::string getPaymentDatas() { return kEmptyObject; }

    virtual bool hasRewardAd(const std::string& /*tag*/) { return false; }
    virtual void showRewardAd(const std::string& /*tag*/, VideoType) {}

    virtual void login() {}
    virtual void logout() {}
    virtual bool isLogin() { return false; }
    virtual std::string me() { return kEmptyObject; }

    // What a phone's host offers besides. The game has no use for these yet.

    virtual void toast(const std::string& /*text*/) {}
    virtual bool isNetworkConnected() { return false; }
    virtual bool hasFullAd(const std::string& /*tag*/) { return false; }
    virtual void showFullAd(const std::string& /*tag*/) {}
    virtual bool hasBanner(const std::string& /*tag*/) { return false; }
    virtual void showBanner(int /*position*/) {}
    virtual void closeBanner() {}
    virtual void pushLocalMessage(const LocalMessage&) {}
    virtual void cancelLocalNotification(const std::string& /*key*/) {}
    virtual std::string friends() { return kEmptyObject; }
    virtual void like() {}
    virtual void invite() {}

protected:
    static constexpr auto kEmptyObject = "{}";
};
