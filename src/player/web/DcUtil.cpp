/*
 * Gathers figures about the attempt in play in one shared record, and posts them as JSON when the
 * attempt is won, failed or left. `startLevel` must come first, as it resets the record and sets
 * the start time. Each ending passes through `endAttempt`, which stamps the end time and the state
 * and then uploads. An ending does not clear the record, so a second ending without a new start
 * sends the earlier counts again, with the duration still measured from the first start.
 */
#include "player/web/DcUtil.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "common/LevelCatalogue.h"
#include "common/Time.h"
#include "engine/net/Url.h"
#include "host/KivoSDK.h"
#include "player/web/WebService.h"

namespace {

using LevelInfo = DcUtil::LevelInfo;

constexpr auto kPath = "/api/Dot/LevelCountUseLevelInfo";

// Pairs a booster with the counter it raises. Some share one: Reshuffle and SpareReshuffle both
// add to `prop4`, StartLine and StartWrap both to `preProp2`. A booster without a row here counts
// nowhere.
constexpr std::pair<PropId, int LevelInfo::*> kCounters[] = {
    {PropId::Hammer, &LevelInfo::prop1},         {PropId::CrossBlast, &LevelInfo::prop2},
    {PropId::WrapBlast, &LevelInfo::prop3},      {PropId::Reshuffle, &LevelInfo::prop4},
    {PropId::SpareReshuffle, &LevelInfo::prop4}, {PropId::ForceSwap, &LevelInfo::prop5},
    {PropId::StartMoves, &LevelInfo::preProp1},  {PropId::StartLine, &LevelInfo::preProp2},
    {PropId::StartWrap, &LevelInfo::preProp2},   {PropId::StartColourBomb, &LevelInfo::preProp3},
};

std::string toJson(const LevelInfo& info) {
    // Only the duration is sent, not the two times: a start of 1000 and an end of 1090 give a
    // `durTime` of 90.
    const std::pair<const char*, int> fields[] = {
        {"levelId", info.levelId},
        {"levelState", static_cast<int>(info.levelState)},
        {"durTime", info.endTime - info.startTime},
        {"videoRetry", info.videoRetry},
        {"costRetry", info.costRetry},
        {"payRetry", info.payRetry},
        {"remainStep", info.remainStep},
        {"remainTarget", info.remainTarget},
        {"prop1", info.prop1},
        {"prop2", info.prop2},
        {"prop3", info.prop3},
        {"prop4", info.prop4},
        {"prop5", info.prop5},
        {"preProp1", info.preProp1},
        {"preProp2", info.preProp2},
        {"preProp3", info.preProp3},
    };
    std::vector<std::string> members;
    for (const auto& [name, value] : fields) members.push_back(fmt::format(R"("{}":{})", name, value));
    // Doubled braces print as single ones, so the members end up as one object inside an array:
    // `[{"levelId":7,...}]`.
    return fmt::format("[{{{}}}]", fmt::join(members, ","));
}

/// Asks the host until it has once answered.
bool fillFromHost(std::string& value, HostSetting setting) {
    if (value.empty()) value = KivoSDK::getConfig(setting);
    return !value.empty();
}

}  // namespace

void DcUtil::startLevel(int levelId) {
    // The assignment puts each field not named here back to its default, so no count leaks in from
    // the level before.
    levelInfo() = {.levelId = levelId, .startTime = unixNow()};
    instance().subVersion_ = LevelCatalogue::instance().getLevelVer(levelId);
}

void DcUtil::countPropUse(PropId id) {
    for (const auto& [booster, counter] : kCounters) {
        if (booster == id) ++(levelInfo().*counter);
    }
}

void DcUtil::finishLevel(int movesLeft) {
    levelInfo().remainStep = movesLeft;
    instance().endAttempt(LevelState::Won);
}

void DcUtil::failLevel(int targetsLeft) {
    levelInfo().remainTarget = targetsLeft;
    instance().endAttempt(LevelState::Failed);
}

void DcUtil::exitLevel() {
    instance().endAttempt(LevelState::Left);
}

void DcUtil::endAttempt(LevelState state) {
    levelInfo_.endTime = unixNow();
    levelInfo_.levelState = state;
    uploadLevelInfo(toJson(levelInfo_));
}

void DcUtil::uploadLevelInfo(const std::string& json) {
    // Stops at the first value that is still empty. Those already found are kept, so the next
    // upload asks only for the rest.
    const bool isIdentified = fillFromHost(appId_, HostSetting::AppId) && fillFromHost(userId_, HostSetting::UserId) &&
                              fillFromHost(version_, HostSetting::AppVersion);
    if (!isIdentified) return;

    engine::FormBody form;
    form.add("appid", appId_).add("uid", userId_).add("version", version_).add("sub_version", subVersion_);
    // The service takes the record unescaped. It holds only our own names and numbers.
    webService::post(kPath, form.text() + "&levelInfo=" + json);
}
