/*
 * Exchanges the save with the server. A login registers the player if needed and pulls the cloud
 * save; a push looks at the cloud save first and then posts, gives way or has the player choose
 * again. The waiting push is kept in the saved values, with a fingerprint of the save that an
 * overwrite was chosen against, so that it can be sent again after a failure or a restart. Login
 * results are left as flags in GameData. The callbacks capture `this`, so the manager must outlive
 * its requests.
 */
#include "player/cloud/DataServerManager.h"

#include <optional>

#include "common/RefreshEvents.h"
#include "component/web/WebSettings.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "engine/io/SavedValues.h"
#include "host/KivoSDK.h"
#include "host/ProgramSettings.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "player/web/WebService.h"

namespace zun {
namespace {

namespace json = engine::json;

using Push = DataServerManager::Push;

constexpr auto kCloudIsFurtherOn = "the cloud save is further on";
constexpr auto kCloudHasMovedOn = "the cloud save has moved on since the player chose against it";

// Our own saved values.
constexpr auto kLoginToSettleKey = "Cloud_LoginToSettle";
constexpr auto kWaitingPushKey = "Cloud_WaitingPush";
// These names are stored on the device. After a rename, a stored old name would be logged as
// unknown and its push dropped.
constexpr std::string_view kNoPush = "none";
constexpr std::string_view kLookFirst = "lookFirst";
constexpr std::string_view kOverwrite = "overwrite";
constexpr auto kOverwriteAgainstKey = "Cloud_OverwriteAgainst";

void trace(std::string_view step) {
    engine::logDebug("==========>>>>{}", step);
}

std::string orElse(std::string text, const std::string& fallback) {
    return text.empty() ? fallback : std::move(text);
}

// The member pointer picks which "ok" flag turns false. Clearing isServerRunning lets another
// login begin, and without a login isLoginToSettle is false even while its saved flag stays set.
void failExchange(bool GameData::*step) {
    GameData::instance().*step = false;
    GameData::instance().isServerRunning = false;
    if (KivoSDK::isLogin()) KivoSDK::logout();
}

// In UTF-8, the bytes after a character's first have the form 10xxxxxx. For C3 A9, C3 masks to C0
// and starts a character, while A9 masks to 80 and continues it.
bool continuesCharacter(char byte) {
    return (byte & 0b1100'0000) == 0b1000'0000;
}

std::optional<Push> waitingPush() {
    const std::string name = engine::SavedValues::instance().getString(kWaitingPushKey, kNoPush);
    if (name == kLookFirst) return Push::UnlessFurtherOn;
    if (name == kOverwrite) return Push::Overwrite;
    if (name != kNoPush) engine::logWarning("skipped the unknown waiting push \"{}\"", name);
    return std::nullopt;
}

/// Saved with the choice, in the same tick as the push that it makes wait.
void chooseOverwriteAgainst(const StorageDataKit& shown) {
    engine::SavedValues::instance().setString(kOverwriteAgainstKey, shown.fingerprint);
}

/// Empty for an overwrite that an older version saved, which kept no record of what was shown: no save matches it, so
/// that its push asks again rather than overwrite blindly.
std::string overwriteAgainst() {
    return engine::SavedValues::instance().getString(kOverwriteAgainstKey);
}

/// The record of what an overwrite was chosen against goes with it.
void setWaitingPush(std::optional<Push> push) {
    const std::string_view name = !push ? kNoPush : *push == Push::Overwrite ? kOverwrite : kLookFirst;
    engine::SavedValues::instance().setString(kWaitingPushKey, name);
    // An overwrite leaves the record alone: syncLocalToCloud has just written it, or a repeated
    // push still needs it.
    if (push != Push::Overwrite) engine::SavedValues::instance().setString(kOverwriteAgainstKey, "");
}

// Only levels count, and a tie is not further on: with this device at 12, a cloud save at 13 is,
// and one at 12 isn't.
bool isFurtherOnThanThisDevice(const StorageDataKit& cloud) {
    return cloud.topLevelId > UserManager::instance().topLevel();
}

}  // namespace

void DataServerManager::loadingServeData(WithServer withServer) {
    social_ = parseFBInfo(KivoSDK::me());
    if (!social_.id.empty()) webService::downloadPicture(social_.pictureUrl, getFBImagePath(social_.id));
    // The profile and picture are refreshed even without the server. The flag keeps a second
    // exchange from starting until the first has ended in failExchange or in the pull's answer.
    if (withServer == WithServer::No || GameData::instance().isServerRunning) return;

    GameData::instance().isServerRunning = true;
    beginLogin();
    configureClient();
    registerAndPull();
}

void DataServerManager::configureClient() {
    // What the host supplies wins over the built-in settings. For the user it is the other way
    // round: the social id and name come first.
    client_.initConfig(orElse(KivoSDK::getConfig(HostSetting::AppId), ProgramSettings::instance().appId),
                       orElse(social_.id, KivoSDK::getConfig(HostSetting::UserId)),
                       orElse(social_.name, UserManager::instance().extendRef().nickName), GameData::instance().version,
                       cc::LanguageID::Default,
                       orElse(KivoSDK::getConfig(HostSetting::ServerRoot), cc::WebSettings::instance().serverRoot),
                       /*autoRegister=*/false);
    isClientConfigured_ = true;
}

void DataServerManager::registerAndPull() {
    // One flag for each account, such as "id_42_registered" for id 42, so another account on the
    // same device still registers.
    const std::string registeredKey = fmt::format("id_{}_registered", social_.id);
    if (engine::SavedValues::instance().getBool(registeredKey)) {
        trace("NotFirstTimeRegisterAndPull");
        return pullCloudData();
    }
    client_.registerUserInfo([this, registeredKey](bool ok, const std::string&) {
        trace(ok ? "FirstTimeRegisterSuccess" : "FirstTimeRegisterfail");
        if (!ok) return failExchange(&GameData::isRegisterOk);
        // Saved only on success, so that a failed registration is tried again at the next login.
        engine::SavedValues::instance().setBool(registeredKey, true);
        UserManager::instance().setIsLoginInFBFirstTime(true);
        pullCloudData();
    });
}

void DataServerManager::pullCloudData() {
    client_.pullUserDefaultData([this](bool ok, const std::string&, const std::string& data) {
        trace(ok ? "PullSuccess=" + data : "PullFail");
        if (!ok) return failExchange(&GameData::isPullOk);

        lastPulledSave_ = parseUserDefaultInfo(data);
        hasFoundCloudMovedOn_ = false;
        const int cloudLevel = lastPulledSave_.topLevelId;
        // Level 0 in the cloud raises no conflict. With this device at 5, a cloud level of 7 or 3
        // conflicts, and 0 or 5 doesn't.
        const bool conflicts = cloudLevel != 0 && cloudLevel != UserManager::instance().topLevel();
        trace(conflicts ? "PullSuccesshasconflict" : "PullSuccessnoconflict");

        GameData& game = GameData::instance();
        (conflicts ? game.isPullConflict : game.isPullNoConflict) = true;
        game.isServerRunning = false;
    });
}

void DataServerManager::syncCloudToLocal(const StorageDataKit& kit) {
    UserManager& user = UserManager::instance();
    user.setTopLevelId(kit.topLevelId);
    user.setPrimaryCurrency(kit.primaryCurrency);
    user.setSecondaryCurrency(kit.secondaryCurrency);
    // The loop sets only the props that the kit lists, so without this the others would keep their
    // local counts.
    user.clearUserProps();
    for (const auto& [id, count] : kit.props) user.setUserPropNumber(id, count);
    user.replaceScores(kit.scores);
    user.setIsLoginInFBFirstTime(kit.isLoginInFBFirstTime);
    user.setTotalStarCount(kit.totalStarCount);
}

void DataServerManager::syncLocalToCloud(Push push, PushCallback done) {
    // The player chose against the save pulled last, so that pull must come before an overwrite.
    if (push == Push::Overwrite) chooseOverwriteAgainst(lastPulledSave_);
    sendPush(push, std::move(done));
}

void DataServerManager::sendPush(Push push, PushCallback done) {
    // A login lasts over a restart, after which there has been no exchange.
    if (!isClientConfigured_) {
        social_ = parseFBInfo(KivoSDK::me());
        configureClient();
    }
    // An ordinary push must not weaken an overwrite that still waits, so it is sent as one. This
    // has to be read before setWaitingPush replaces it.
    if (waitingPush() == Push::Overwrite) push = Push::Overwrite;
    // Saved before it is sent, so that a push that a kill cuts short is sent again too.
    setWaitingPush(push);
    // The number tells the newest push from older ones, while pushesOut_ counts those still
    // unanswered.
    const int number = ++pushesAsked_;
    ++pushesOut_;
    PushEnded ended = [this, number, done = std::move(done)](PushEnd end, const std::string& message) {
        // Comes before the caller's callback, which then finds the count and the waiting push up
        // to date.
        endPush(number, end);
        if (done) done(end == PushEnd::Stored, message);
    };
    lookThenPost(push, std::move(ended));
}

void DataServerManager::pushIfWaiting() {
    const std::optional<Push> push = waitingPush();
    // Holds back while another push is unanswered, and while a login is unsettled, since the
    // player's choice may replace this push.
    if (!push || pushesOut_ > 0 || !KivoSDK::isLogin() || isLoginToSettle()) return;
    trace("PushAgain");
    // Against the save that the waiting choice was made against, not the one pulled last.
    sendPush(*push, {});
}

bool DataServerManager::isChoiceDue() const {
    return hasFoundCloudMovedOn_ && isLoginToSettle();
}

void DataServerManager::lookThenPost(Push push, PushEnded ended) {
    client_.pullUserDefaultData([this, push, ended](bool ok, const std::string& message, const std::string& data) {
        if (!ok) return ended(PushEnd::Failed, message);
        StorageDataKit cloud = parseUserDefaultInfo(data);
        // Take this device at level 10 and a cloud save at 12. UnlessFurtherOn is refused.
        // Overwrite posts if the fingerprint is still the one chosen against, and otherwise asks
        // again. A cloud save at 10 or below is overwritten in either mode, whatever its
        // fingerprint.
        const bool isAsChosen = push == Push::Overwrite && cloud.fingerprint == overwriteAgainst();
        if (isAsChosen || !isFurtherOnThanThisDevice(cloud)) return postSave(ended);
        if (push == Push::Overwrite) return askAgain(std::move(cloud), ended);
        ended(PushEnd::Refused, kCloudIsFurtherOn);
    });
}

void DataServerManager::askAgain(StorageDataKit cloud, const PushEnded& ended) {
    engine::logInfo("the cloud save is at level {} now: the player chooses again", cloud.topLevelId);
    lastPulledSave_ = std::move(cloud);
    hasFoundCloudMovedOn_ = true;
    // Unsettled until the player chooses, so that a kill before then asks again at the next start.
    engine::SavedValues::instance().setBool(kLoginToSettleKey, true);
    // Fired after the state above is set, so that a listener that calls isChoiceDue gets true
    // while the login lasts.
    refresh::fire(refresh::kCloudChoiceDue);
    // Refused, not Failed: endPush may then drop this push, as the new choice will bring its own.
    ended(PushEnd::Refused, kCloudHasMovedOn);
}

void DataServerManager::postSave(PushEnded ended) {
    // The JSON is built only now, after the look at the cloud, so it holds the progress of this
    // moment and not of when the push was asked for.
    client_.postUserDefaultData(buildUserDefaultInfoJson(), [ended](bool ok, const std::string& message) {
        trace(ok ? "PostDataSuccess" : "PostDataFail");
        ended(ok ? PushEnd::Stored : PushEnd::Failed, message);
    });
}

void DataServerManager::endPush(int number, PushEnd end) {
    --pushesOut_;
    // A failed push stays waiting. So does one overtaken by a newer push: if 1 is stored while 2
    // is out, the record now belongs to 2, and only the end of 2 may clear it.
    if (end != PushEnd::Failed && number == pushesAsked_) setWaitingPush(std::nullopt);
}

void DataServerManager::beginLogin() {
    engine::SavedValues::instance().setBool(kLoginToSettleKey, true);
    // The overwrite was chosen against another pull, maybe of another account; this login's choice takes its place.
    if (waitingPush()) setWaitingPush(Push::UnlessFurtherOn);
}

// Until this is called, pushIfWaiting sends nothing for the current login.
void DataServerManager::settleLogin() {
    engine::SavedValues::instance().setBool(kLoginToSettleKey, false);
}

bool DataServerManager::isLoginToSettle() {
    return KivoSDK::isLogin() && engine::SavedValues::instance().getBool(kLoginToSettleKey);
}

DataServerManager::SocialProfile DataServerManager::parseFBInfo(std::string_view text) {
    const auto profile = json::parseObject(text);
    // Text that is no JSON object gives an empty id, with which no picture is fetched and the
    // host's user id is used.
    if (!profile) return {};
    return {json::getString(*profile, "id"), json::getString(*profile, "name"), json::getString(*profile, "picture")};
}

std::string DataServerManager::getFBImagePath(std::string_view id) {
    return webService::picturePath(id);
}

std::string DataServerManager::formatNickname(std::string_view name, std::size_t width) {
    // This counts bytes. A character counted as two below has at least two bytes, so a name that
    // passes here is never too wide.
    if (name.size() <= width) return std::string(name);

    std::size_t end = 0;
    for (std::size_t shown = 0; end < name.size() && shown < width;) {
        const std::size_t start = end++;
        while (end < name.size() && continuesCharacter(name[end])) ++end;
        // One byte counts as one column and a longer character as two. At width 6, "abcdefgh"
        // becomes "abcdef...". A character is never split, so the text may pass the width by one:
        // at width 5, two-column characters are counted 2, 4, 6.
        shown += end - start == 1 ? 1 : 2;
    }
    return fmt::format("{}...", name.substr(0, end));
}

}  // namespace zun
