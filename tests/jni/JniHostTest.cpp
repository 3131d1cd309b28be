/*
 * Runs the JNI host against a real Java machine in the test's own process. Calls to KivoSDK go out
 * to a Java class that notes them down, and results reported by Java come back to the SDK's
 * callbacks. Loading the library from Java only posts the installing of its host, so the fixtures
 * run posted work before they use it. The machine is made once and shared by the tests that need
 * it. A second fixture adds the game's own payment and video handlers, to see what the results
 * grant.
 */
#include "host/jni/JniHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <map>
#include <thread>

#include "engine/base/Post.h"
#include "engine/platform/LeakChecks.h"
#include "host/KivoSDK.h"
#include "player/results/ADsLogic.h"
#include "player/results/PaymentLogic.h"
#include "support/engine/AsanSettings.h"
#include "support/player/PlayerTest.h"

// The machine catches segmentation faults of its own making, and frees nothing at exit. Defined here rather than in
// the test's environment, so that the program runs by hand as it runs under ctest.
extern "C" const char* engineProgramAsanOptions() {
    return "handle_segv=0:detect_leaks=0";
}

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// A process can only ever make one.
JavaVM& machine() {
    // A static local is initialised once, on first use, and later calls get the same machine.
    static JavaVM* const machine = [] {
        // "-Xcheck:jni" has the machine check the JNI calls made to it as the tests run.
        std::string arguments[] = {"-Djava.class.path=" TEST_CLASSES, "-Xcheck:jni", "-XX:-UsePerfData"};
        std::vector<JavaVMOption> options;
        // The options only point into these strings, so the array has to live until the machine
        // has been created.
        for (std::string& argument : arguments) options.push_back({argument.data(), nullptr});
        // The last value tells the machine not to overlook options that it does not know, so a
        // misspelt one fails here.
        JavaVMInitArgs setup{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* made = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&made, &env, &setup) != JNI_OK) std::abort();
        return made;
    }();
    return *machine;
}

/// Java loads the library, as on a phone, and the library installs its host.
class JniBridge : public testing::Test {
protected:
    JniBridge() {
        java.call("load", std::string(JNI_LIBRARY));
        // Without this the library's host would still be waiting in the queue, and calls would go
        // to whichever host was there before.
        engine::runPosted();
    }

    std::string calls() const { return java.ask("takeCalls", ""s); }

    jni::JavaClass java{machine(), JniHost::kBridgeClass};
};

TEST_F(JniBridge, CallsReachJavaWithTheirArguments) {
    KivoSDK::trackEvent("user_level1");
    KivoSDK::showRewardAd(KivoSDK::kFreeVideo, VideoType::DoubleCoins);
    KivoSDK::postEmail("a@b.invalid", "Hello");
    KivoSDK::host().pushLocalMessage({"k", "Lives", "Full", 60, 0, true, "bell", "{}"});
    // A new native thread is unknown to the machine, so the host has to attach it before it can
    // call Java. Joining it puts "rate" last in the log, and there before the log is read.
    std::thread([] { KivoSDK::rateUs(); }).join();

    EXPECT_EQ(calls(),
              "event user_level1 default,default; video freevideo 4; email a@b.invalid Hello; "
              "push k Lives Full 60 0 true bell {}; rate");
}

TEST_F(JniBridge, AnswersComeBackAndTextsSurviveBothWays) {
    EXPECT_TRUE(KivoSDK::hasRewardAd("freevideo"));
    EXPECT_FALSE(KivoSDK::hasRewardAd("other"));
    EXPECT_EQ(KivoSDK::getConfig(HostSetting::UserId), "user 🦔");
    // The hedgehog lies outside the 16-bit range: Java stores it as two chars, and JNI's modified
    // UTF-8 writes it in six bytes where standard UTF-8 takes four. An answer of 3 counts whole
    // characters; Java's own length would be 4.
    EXPECT_EQ(java.ask("lengthOf", jlong{}, "a🦔b"s), 3);
    EXPECT_EQ(java.ask("parse", 0.0, "2.5"s), 2.5);
}

TEST_F(JniBridge, WhatIsMissingNullOrThrowsHasAnEmptyAnswer) {
    KivoSDK::login();
    // The empty answer depends on the question: "{}" where JSON is expected, "" for plain text and
    // false for yes or no.
    EXPECT_EQ(KivoSDK::me(), "{}");
    EXPECT_EQ(KivoSDK::getConfig(HostSetting::AppId), "");
    EXPECT_FALSE(KivoSDK::isLogin());
    // JNI forbids ordinary calls while an exception is pending, so a good answer here shows that
    // the earlier ones were cleared.
    EXPECT_TRUE(KivoSDK::hasRewardAd("freevideo")) << "No exception is left pending.";

    // Neither class exists, so this host has nothing to call, and it still has to be usable and
    // give the same empty answers.
    JniHost absent(machine(), "no/such/Bridge", "no/such/Activity");
    absent.rateUs();
    EXPECT_FALSE(absent.hasRewardAd("freevideo"));
    EXPECT_EQ(absent.getPaymentDatas(), "{}");
    EXPECT_EQ(calls(), "");
}

TEST_F(JniBridge, ResultsFromJavaThreadsArriveOnTheEngineThreadInOrder) {
    std::vector<std::string> heard;
    const auto hear = [&heard, engineThread = std::this_thread::get_id()](const char* what, auto... values) {
        EXPECT_EQ(std::this_thread::get_id(), engineThread);
        // Starting the fold with a string makes each plus join text. The cast prints enums and
        // flags as numbers, so a payment reads "pay 0 106".
        heard.push_back((std::string(what) + ... + (" " + std::to_string(static_cast<int>(values)))));
    };
    KivoSDK& sdk = KivoSDK::instance();
    sdk.setPaymentResultCallback([=](PayStatus status, PayType payId) { hear("pay", status, payId); });
    sdk.onRewardAdResultCallback = [=](bool ok, VideoType type) { hear("video", ok, type); };
    sdk.onSNSCallback = [=](SocialResult kind, bool ok, int value) { hear("social", kind, ok, value); };
    sdk.onAdshowdCallback = [=](int kind, const std::string& tag) { hear(tag.c_str(), kind); };

    KivoSDK::pay(PayType::FirstPurchasePack);
    java.call("reportEverything");
    // Results are held back until the engine thread runs its posted work, even though Java has
    // reported them.
    EXPECT_THAT(heard, testing::IsEmpty());

    engine::runPosted();
    EXPECT_THAT(heard, ElementsAre("pay 0 106", "video 1 3", "social 1 0 7", "shown 2"));
}

/// The game's own handlers, given the results that Java reports.
class JniResults : public support::PlayerTest {
protected:
    JniResults() {
        launch();
        PaymentLogic::init();
        ADsLogic::init();
        // Loaded after the handlers are registered, so that they are ready before the library's
        // host can deliver a result.
        java.call("load", std::string(JNI_LIBRARY));
        tick();  // Which installs the library's host.
    }

    /// All that a purchase or a video can give.
    static std::map<std::string, double> holdings() {
        const UserManager& user = UserManager::instance();
        std::map<std::string, double> all{{"gems", user.gems()},
                                          {"coins", user.coins()},
                                          {"lives", user.lives()},
                                          {"unlimited lives until", user.extendRef().notConsumeEnergyBuff},
                                          {"money spent", user.statRef().payCash},
                                          {"videos watched", user.statRef().allRewardAdSuccess}};
        // One entry for each kind of item, so a kind that the player did not have before also
        // makes two snapshots differ.
        for (const auto& [item, count] : user.props()) all[fmt::format("item {}", static_cast<int>(item))] = count;
        return all;
    }

    jni::JavaClass java{machine(), JniHost::kBridgeClass};
};

TEST_F(JniResults, AFailedOrCancelledPurchaseAndAnUnfinishedVideoGrantNothing) {
    // The whole map is compared, so a failure that only touched the statistics would be noticed as
    // well.
    const auto before = holdings();
    java.call("reportFailures", static_cast<int>(PayType::FirstPurchasePack), static_cast<int>(VideoType::Life));
    tick(2);
    EXPECT_EQ(holdings(), before);

    // The same road with a purchase that is paid for: Java's results do reach the handlers.
    KivoSDK::pay(PayType::FirstPurchasePack);
    tick(2);
    EXPECT_NE(holdings(), before);
}

TEST(JniAsanSettings, AreTheEnginesWithTheMachinesAfterThem) {
    if (!support::hasAddressSanitizer()) GTEST_SKIP() << "built without the address sanitizer";
    // This setting is not in the options given at the top of the file, so it has to come from the
    // engine's own. The other two show that the machine's are applied along with them.
    EXPECT_EQ(support::asanSetting("intercept_tls_get_addr"), "false");
    EXPECT_EQ(support::asanSetting("handle_segv"), "0");
    EXPECT_EQ(support::asanSetting("detect_leaks"), "false");
}

}  // namespace
