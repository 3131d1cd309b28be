#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "component/web/ServerData.h"
#include "engine/base/Liveness.h"
#include "engine/net/HttpMessages.h"

namespace engine {
class FormBody;
class Texture;
}  // namespace engine

namespace cc {

/// The client of the game's web service, whose addresses are in WebSettings. The game uses it for the cloud save.
///
/// Every call that is sent calls back once, on the engine thread, unless the client has been destroyed by then; nothing
/// is retried. Until `initConfig`, the service's calls other than `registerUserInfo` are dropped without a callback.
/// Callbacks may be empty.
class ServerFunction {
public:
    using Completion = std::function<void(const engine::HttpResponse&)>;
    using StatusCallback = std::function<void(bool ok, std::string message)>;
    template <class Data>
    using DataCallback = std::function<void(bool ok, std::string message, Data data)>;

    /// Starts looking up the player's country.
    ServerFunction();

    /// Looks the country up again, and registers the player when that has been answered; with `autoRegister`, also at
    /// once. May be called again.
    void initConfig(std::string appId, std::string uid, std::string nickName, std::string version,
                    LanguageID languageId, std::string serverRoot, bool autoRegister);
    /// Whether a registration that the client started by itself has succeeded.
    bool isRegistered() const { return registered_; }

    /// `out` must outlive the client, or be a part of it.
    void getCountryCode(std::string* out, bool registerAfter);

    // The cloud save.
    void registerUserInfo(StatusCallback callback);
    void postUserDefaultData(const std::string& text, StatusCallback callback);
    /// The data is the saved JSON object as compact text. A player with no save gets ok and no data, from the service's
    /// "no save" status. Any other status but success fails, and so does a success whose data is no object.
    void pullUserDefaultData(DataCallback<std::string> callback);

    /// Downloads a picture into the texture cache, under its URL. The callback is given null on failure.
    void cacheImage(const std::string& url, std::function<void(engine::Texture*)> callback);

    // Messages.
    void postFeedback(const std::string& text, StatusCallback callback);
    void pullReply(DataCallback<std::vector<ReplyData>> callback);
    void pullAnnouncement(DataCallback<AnnouncementData> callback);
    void pullHrLamp(DataCallback<LampData> callback);
    void pullEmailData(DataCallback<std::vector<EmailData>> callback);
    void pullMultiEmailData(DataCallback<std::vector<EmailData>> callback);
    void notifyServerDeleteFeedback(const std::string& id, StatusCallback callback);
    void notifyServerDeleteEmail(const std::string& id, StatusCallback callback);
    void notifyServerDeleteMultiEmail(const std::string& id, StatusCallback callback);
    void pullActiveInfo(DataCallback<std::vector<ActiveData>> callback);
    void pullLevelActivityData(DataCallback<LevelActivityData> callback);

    // Leader boards. A tag names a board, and its type says how often it starts afresh.
    enum class ScoreRule { KeepBest, Overwrite };
    void postRankScore(std::int64_t score, const std::string& tag, LeaderBoradType type, StatusCallback callback,
                       ScoreRule rule = ScoreRule::KeepBest);
    void pullRankData(const std::string& tag, LeaderBoradType type, int start, int end,
                      DataCallback<std::vector<LeaderBoardData>> callback);
    void pullRankIncentive(const std::string& tag, LeaderBoradType type, DataCallback<EarnedRankIncentives> callback);
    void pullRankIncentiveConfig(const std::string& tag, LeaderBoradType type,
                                 DataCallback<RankIncentiveInfo> callback);
    void notifyServerDeleteRankIncentive(const std::string& tag, LeaderBoradType type, const std::string& key,
                                         StatusCallback callback);
    void postChallengeResult(const std::string& tag, LeaderBoradType type, const Challenger& winner,
                             const Challenger& loser, StatusCallback callback);
    void pullChallengeRank(const std::string& tag, LeaderBoradType type,
                           DataCallback<std::vector<Challenger>> callback);

    // These two give 0 on failure.
    void getRecordCount(LeaderBoradType type, const std::string& tag, std::function<void(int)> callback);
    void getServerTime(std::function<void(unsigned)> callback);

    /// Redeems a code.
    void sumbitCDkey(const std::string& code, DataCallback<std::vector<CDkeyReward>> callback);

    void sendPostRequest(std::string url, std::string body, std::string tag, Completion completion);
    void sendGetRequest(std::string url, std::string tag, Completion completion);

private:
    void send(engine::HttpRequest request, Completion completion);
    /// Posts a form to one of the service's paths, if the client is configured.
    void call(std::string_view path, const engine::FormBody& form, std::string tag, Completion completion);
    std::string urlOf(const std::string& root, std::string_view path) const;
    static std::string joinUrl(const std::string& root, std::string_view path);

    void registerSelf();
    /// A form that begins with the user id.
    engine::FormBody userForm() const;
    /// The player as a JSON object; `extraData` is JSON text, and is left out if empty.
    std::string userInfo(const std::string& extraData = {}) const;

    std::string serverRoot_;
    std::string appId_;
    std::string userId_;
    std::string nickName_;
    std::string version_;
    int languageId_ = static_cast<int>(LanguageID::Default);
    std::string countryCode_ = "WW";
    bool configured_ = false;
    bool registered_ = false;
    engine::Liveness liveness_;
};

}  // namespace cc
