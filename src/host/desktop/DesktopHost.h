#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Liveness.h"
#include "host/Host.h"
#include "host/desktop/Prompt.h"

/// Stands in for a phone. A purchase, a video, a login and quitting each put a question to the player, over the paused
/// game; no money is taken and no network is asked. The answer always comes in a later tick.
///
/// There is one simulated account, so two homes that log in to the same server share a cloud save.
class DesktopHost : public Host {
public:
    struct Settings {
        std::string serverRoot;
        std::string version;
        /// In dollars. Asked for when it is needed, because the game's tables are loaded after the host is made.
        std::function<std::map<PayType, float>()> priceList;
    };

    /// Who answers the questions: the player, or a script that always says the same.
    enum class Answer { AskPlayer, Yes, No, Silence };

    /// The simulated account, unless a saved value names another.
    static constexpr auto kAccountId = "desktop-account";

    // The host's own saved values.
    static constexpr auto kUserIdKey = "Host_UserId";
    static constexpr auto kLoggedInKey = "Host_IsLoggedIn";
    static constexpr auto kAccountIdKey = "Host_AccountId";
    static constexpr auto kAccountNameKey = "Host_AccountName";

    explicit DesktopHost(Settings settings) : settings_(std::move(settings)) {}

    std::string getConfig(HostSetting setting) override;
    void trackEvent(const std::string& name) override;
    void rateUs() override;
    void postEmail(const std::string& address, const std::string& subject) override;
    /// Asks whether to leave, and says what leaving would lose. While it is open, its text follows whether saves work,
    /// however often that changes. Leave quits, unless saves fail now and the question, as the player last saw it,
    /// said that everything was saved: then it stays, and says what leaving loses.
    void onQuit() override;
    /// The window's close button. It leaves at once while everything is saved; while progress can't be saved it asks
    /// as `onQuit` does, unless that is being asked already. The system's signals end the game without asking.
    void onWindowClosing();
    void pay(PayType payId) override;
    std::string getPaymentDatas() override;
    bool hasRewardAd(const std::string& /*tag*/) override { return hasVideos_; }
    void showRewardAd(const std::string& tag, VideoType type) override;
    void login() override;
    void logout() override;
    bool isLogin() override;
    std::string me() override;

    // For scripts and tests.

    void answerWith(Answer answer) { answer_ = answer; }
    void setHasVideos(bool hasVideos) { hasVideos_ = hasVideos; }
    /// Ends a login as the player's answer would.
    void finishLogin(bool ok);
    /// What the game has asked while a script answered: "pay 104", "video 3", "login", "logout", "quit", "rate",
    /// "event user_level1", "email <address> <subject>".
    const std::vector<std::string>& requests() const { return requests_; }
    /// The last question put, or that would have been put had a script not answered.
    const Prompt::Texts& lastQuestion() const { return lastQuestion_; }

private:
    using Reply = std::function<void(bool yes)>;
    /// For an answer that no press gave, which answers the question as it was put.
    static constexpr std::uint64_t kNoPress = std::numeric_limits<std::uint64_t>::max();
    struct Question {
        Prompt::Texts texts;
        Reply reply;
    };

    void note(std::string request);
    void ask(Prompt::Texts texts, Reply reply);
    void showNextQuestion();
    bool hasSeenWhatLeavingLoses() const;
    void followSavesWhileAskingToQuit();
    /// Puts what leaving loses now in the quit question, which the frames from the tick `shownFrom` show.
    void retellWhatLeavingLoses(std::uint64_t shownFrom);
    std::map<PayType, float> prices() const;

    Settings settings_;
    Answer answer_ = Answer::AskPlayer;
    bool hasVideos_ = true;
    bool isAskingToQuit_ = false;
    bool isFollowingSaves_ = false;
    /// The first tick whose frame shows the quit question's warning, while it warns.
    std::optional<std::uint64_t> leaveWarnsFrom_;
    /// The tick in which the press that gave the last answer began.
    std::uint64_t answerPressBegan_ = 0;
    std::deque<Question> questions_;  ///< The first is on the screen, or about to be.
    std::vector<std::string> requests_;
    Prompt::Texts lastQuestion_;
    engine::Liveness liveness_;
};
