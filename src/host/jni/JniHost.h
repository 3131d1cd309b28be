/*
 * Forwards the game's requests to static Java methods, with each JNI signature built from the C++
 * argument types at the call. Those types are therefore part of the contract with Java: passing a
 * bool where an int was makes the lookup fail, and the caller quietly gets the fallback. Requests
 * with a later outcome, such as a payment, return nothing here.
 */
#pragma once

#include "host/Host.h"
#include "host/jni/JavaClass.h"

/// The host of a phone: each call goes to a static method of its Java bridge class. A method that the class lacks is
/// a service that is not there. Loading the library installs one; its results come in through Entries.cpp.
class JniHost : public Host {
public:
    static constexpr auto kBridgeClass = "com/android/client/Kivo";

    // Both classes are looked up here, so this has to run on a Java thread, as it does in
    // JNI_OnLoad.
    JniHost(JavaVM& machine, const char* bridgeClass, const char* activityClass)
        : bridge_(machine, bridgeClass), activity_(machine, activityClass) {}

    // Empty when Java has no answer; callers take that as a sign to use their own value.
    std::string getConfig(HostSetting setting) override {
        return bridge_.ask("getConfig", std::string(), static_cast<int>(setting));
    }
    // Java's method takes two strings. The constant is wrapped in std::string because a bare
    // character pointer has no JNI type in JavaClass.
    void trackEvent(const std::string& name) override { bridge_.call("trackEvent", name, std::string(kNoParameters)); }
    void rateUs() override { bridge_.call("rate"); }
    void postEmail(const std::string& address, const std::string& subject) override {
        activity_.call("PostEmail", address, subject);
    }
    void onQuit() override { bridge_.call("onQuit"); }

    // An enum has no JNI type in JavaClass either, hence the cast; the lookup is for pay(I)V.
    void pay(PayType payId) override { bridge_.call("pay", static_cast<int>(payId)); }
    std::string getPaymentDatas() override { return askObject("getPaymentDatas"); }

    bool hasRewardAd(const std::string& tag) override { return bridge_.ask("hasRewardAd", false, tag); }
    void showRewardAd(const std::string& tag, VideoType type) override {
        bridge_.call("showRewardAd", tag, static_cast<int>(type));
    }

    void login() override { bridge_.call("login"); }
    void logout() override { bridge_.call("logout"); }
    bool isLogin() override { return bridge_.ask("isLogin", false); }
    std::string me() override { return askObject("me"); }

    void toast(const std::string& text) override { bridge_.call("toast", text); }
    bool isNetworkConnected() override { return bridge_.ask("isNetworkConnected", false); }
    // The Java name is shorter than the C++ one, and a mismatch would only show as "no ad".
    bool hasFullAd(const std::string& tag) override { return bridge_.ask("hasFull", false, tag); }
    void showFullAd(const std::string& tag) override { bridge_.call("showFullAd", tag); }
    bool hasBanner(const std::string& tag) override { return bridge_.ask("hasBanner", false, tag); }
    void showBanner(int position) override { bridge_.call("showBanner", position); }
    void closeBanner() override { bridge_.call("closeBanner"); }
    void pushLocalMessage(const LocalMessage& message) override {
        // The order and types of these fields make up the signature, so a change to either must be
        // made in Java too.
        bridge_.call("pushLocalMessage", message.key, message.title, message.text, message.time, message.repeatInterval,
                     message.hasSound, message.soundName, message.userInfo);
    }
    void cancelLocalNotification(const std::string& key) override { bridge_.call("cancelLocalMessage", key); }
    std::string friends() override { return askObject("friends"); }
    void like() override { bridge_.call("like"); }
    void invite() override { bridge_.call("invite"); }

private:
    static constexpr auto kNoParameters = "default,default";

    // For answers that are JSON objects: a method that is missing or throws gives kEmptyObject
    // rather than an empty text.
    std::string askObject(const char* name) const { return bridge_.ask(name, std::string(kEmptyObject)); }

    jni::JavaClass bridge_;
    jni::JavaClass activity_;
};
