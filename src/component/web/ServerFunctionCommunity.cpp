// ServerFunction's calls beyond the cloud save: messages, leader boards and codes.

#include <fmt/core.h>

#include "component/web/ServerDataReaders.h"
#include "component/web/ServerFunction.h"
#include "component/web/ServerReply.h"
#include "component/web/Time.h"
#include "component/web/WebSettings.h"
#include "engine/base/Clock.h"
#include "engine/net/Url.h"

namespace cc {
namespace {

using namespace web;
using engine::FormBody;
using engine::HttpResponse;

ServerFunction::Completion reportStatus(FailureTexts failures, ServerFunction::StatusCallback callback) {
    return [failures, callback = std::move(callback)](const HttpResponse& response) {
        const ServerReply reply(response, failures);
        if (callback) callback(reply.ok(), reply.message());
    };
}

template <class Data>
ServerFunction::Completion reportData(FailureTexts failures, Data (*read)(const Json&),
                                      ServerFunction::DataCallback<Data> callback) {
    return [failures, read, callback = std::move(callback)](const HttpResponse& response) {
        const ServerReply reply(response, failures);
        if (callback) callback(reply.ok(), reply.message(), reply.ok() ? read(reply.data()) : Data{});
    };
}

template <class Data>
ServerFunction::Completion reportValue(Data (*read)(const Json&), std::function<void(Data)> callback) {
    return reportData<Data>(kRewardFailures, read, [callback = std::move(callback)](bool, std::string, Data value) {
        if (callback) callback(value);
    });
}

int code(LeaderBoradType type) {
    return static_cast<int>(type);
}

/// Names the period that a score posted now belongs to.
std::string currentPeriod(LeaderBoradType type) {
    const std::int64_t now = engine::Clock::instance().now();
    switch (type) {
        case LeaderBoradType::Week: return fmt::format(R"({{"week":{}}})", Time::toWeek(now));
        case LeaderBoradType::Day: return fmt::format(R"({{"day":{}}})", Time::toDay(now));
        case LeaderBoradType::Month: return fmt::format(R"({{"month":{}}})", Time::toMonth(now));
        case LeaderBoradType::AllTime: break;
    }
    return "{}";
}

}  // namespace

void ServerFunction::postFeedback(const std::string& text, StatusCallback callback) {
    call("api/Response/addResponse",
         userForm().add("nickname", nickName_).add("version", version_).add("response", text), "feedback",
         reportStatus(kMessageFailures, std::move(callback)));
}

void ServerFunction::pullReply(DataCallback<std::vector<ReplyData>> callback) {
    call("api/Response/getResByauid", userForm(), "reply",
         reportData(kMessageFailures, readReplies, std::move(callback)));
}

void ServerFunction::pullAnnouncement(DataCallback<AnnouncementData> callback) {
    call("api/Notice/getNotInfo", FormBody().add("lid", languageId_), "announcement",
         reportData(kMessageFailures, readAnnouncement, std::move(callback)));
}

void ServerFunction::pullHrLamp(DataCallback<LampData> callback) {
    call("api/Hrlamp/getHrLampInfo", FormBody().add("lid", languageId_), "hrLamp",
         reportData(kMessageFailures, readLamp, std::move(callback)));
}

void ServerFunction::pullEmailData(DataCallback<std::vector<EmailData>> callback) {
    call("api/Email/getEmailInfo", userForm().add("lid", languageId_), "email",
         reportData(kMessageFailures, readEmails, std::move(callback)));
}

void ServerFunction::pullMultiEmailData(DataCallback<std::vector<EmailData>> callback) {
    call("api/Email/getMultiEmailInfo", userForm().add("lid", languageId_), "email",
         reportData(kMessageFailures, readEmails, std::move(callback)));
}

void ServerFunction::notifyServerDeleteFeedback(const std::string& id, StatusCallback callback) {
    call("api/Response/delResInfo", FormBody().add("hashKey", id).add("uid", userId_), "delete",
         reportStatus(kMessageFailures, std::move(callback)));
}

void ServerFunction::notifyServerDeleteEmail(const std::string& id, StatusCallback callback) {
    call("api/Email/delEmailInfo", userForm().add("id", id), "delete",
         reportStatus(kMessageFailures, std::move(callback)));
}

void ServerFunction::notifyServerDeleteMultiEmail(const std::string& id, StatusCallback callback) {
    call("api/Email/delMultiEmailInfo", userForm().add("id", id), "delete",
         reportStatus(kMessageFailures, std::move(callback)));
}

void ServerFunction::pullActiveInfo(DataCallback<std::vector<ActiveData>> callback) {
    call("api/Active/getActiveInfo", FormBody().add("lid", languageId_), {},
         reportData(kMessageFailures, readActivities, std::move(callback)));
}

void ServerFunction::pullLevelActivityData(DataCallback<LevelActivityData> callback) {
    call("api/Acttg/getActtgInfo", {}, "levelActivity",
         reportData(kMessageFailures, readLevelActivity, std::move(callback)));
}

void ServerFunction::postRankScore(std::int64_t score, const std::string& tag, LeaderBoradType type,
                                   StatusCallback callback, ScoreRule rule) {
    FormBody form = userForm();
    form.add("tag", tag).add("score", score).add("uinfo", userInfo(currentPeriod(type))).add("type", code(type));
    if (rule == ScoreRule::Overwrite) form.add("iscover", 1);
    call("api/Index/setRaktype", form, "commitScore", reportStatus(kAccountFailures, std::move(callback)));
}

void ServerFunction::pullRankData(const std::string& tag, LeaderBoradType type, int start, int end,
                                  DataCallback<std::vector<LeaderBoardData>> callback) {
    call("api/Index/getUserRakInfo",
         userForm().add("tag", tag).add("type", code(type)).add("start", start).add("end", end), {},
         reportData(kAccountFailures, readLeaderBoard, std::move(callback)));
}

void ServerFunction::pullRankIncentive(const std::string& tag, LeaderBoradType type,
                                       DataCallback<EarnedRankIncentives> callback) {
    call("api/Section/getAwardByuid", userForm().add("tag", tag).add("lid", languageId_).add("type", code(type)), {},
         reportData(kRewardFailures, readEarnedIncentives, std::move(callback)));
}

void ServerFunction::pullRankIncentiveConfig(const std::string& tag, LeaderBoradType type,
                                             DataCallback<RankIncentiveInfo> callback) {
    call("api/Section/getAllrs", FormBody().add("tag", tag).add("lid", languageId_).add("type", code(type)), {},
         reportData(kRewardFailures, readIncentiveInfo, std::move(callback)));
}

void ServerFunction::notifyServerDeleteRankIncentive(const std::string& tag, LeaderBoradType type,
                                                     const std::string& key, StatusCallback callback) {
    call("api/Section/delAwardBykey", userForm().add("tag", tag).add("type", code(type)).add("key", key), "delete",
         reportStatus(kRewardFailures, std::move(callback)));
}

void ServerFunction::postChallengeResult(const std::string& tag, LeaderBoradType type, const Challenger& winner,
                                         const Challenger& loser, StatusCallback callback) {
    FormBody form;
    form.add("tag", tag).add("type", code(type));
    form.add("suid", winner.userId).add("suinfo", winner.userInfo);
    form.add("fuid", loser.userId).add("fuinfo", loser.userInfo);
    call("api/Revenge/fuchou", form, {}, reportStatus(kRewardFailures, std::move(callback)));
}

void ServerFunction::pullChallengeRank(const std::string& tag, LeaderBoradType type,
                                       DataCallback<std::vector<Challenger>> callback) {
    if (!configured_) return;
    sendPostRequest(urlOf(WebSettings::instance().challengeRoot, "api/Revenge/getRev"),
                    userForm().add("tag", tag).add("type", code(type)).text(), {},
                    reportData(kRewardFailures, readChallengers, std::move(callback)));
}

void ServerFunction::getRecordCount(LeaderBoradType type, const std::string& tag, std::function<void(int)> callback) {
    call("api/Index/getRecordCount", FormBody().add("tag", tag).add("type", code(type)), {},
         reportValue(readRecordCount, std::move(callback)));
}

void ServerFunction::getServerTime(std::function<void(unsigned)> callback) {
    if (!configured_) return;
    sendGetRequest(urlOf(serverRoot_, "api/index/gettime"), {}, reportValue(readServerTime, std::move(callback)));
}

void ServerFunction::sumbitCDkey(const std::string& code, DataCallback<std::vector<CDkeyReward>> callback) {
    if (!configured_) return;
    // This one call has the application id in its body, which the service expects to begin with a separator.
    sendPostRequest(joinUrl(serverRoot_, "api/Redcode/authRedCode"),
                    "&" + FormBody().add("appid", appId_).add("uid", userId_).add("redcode", code).text(), {},
                    reportData(kRewardFailures, readCDkeyRewards, std::move(callback)));
}

}  // namespace cc
