#pragma once

#include "component/web/ServerData.h"
#include "engine/io/Json.h"

/// Each of these reads the "data" member of one kind of reply. The service is loose with its types: a number may come
/// as text, and a list as an array or as an object whose member names are the entries' ids.
namespace cc::web {

using Json = engine::json::Value;

std::vector<ReplyData> readReplies(const Json& data);
AnnouncementData readAnnouncement(const Json& data);
LampData readLamp(const Json& data);
std::vector<EmailData> readEmails(const Json& data);
std::vector<ActiveData> readActivities(const Json& data);
LevelActivityData readLevelActivity(const Json& data);
std::vector<LeaderBoardData> readLeaderBoard(const Json& data);
EarnedRankIncentives readEarnedIncentives(const Json& data);
RankIncentiveInfo readIncentiveInfo(const Json& data);
std::vector<Challenger> readChallengers(const Json& data);
std::vector<CDkeyReward> readCDkeyRewards(const Json& data);
int readRecordCount(const Json& data);
unsigned readServerTime(const Json& data);

}  // namespace cc::web
