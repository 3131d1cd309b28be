#include "component/web/ServerDataReaders.h"

#include "engine/io/TextValue.h"

namespace cc::web {
namespace {

namespace json = engine::json;

/// Text as it stands; anything else but null as its JSON.
std::string asText(const Json& value) {
    return value.IsString() || value.IsNull() ? json::asString(value) : json::toString(value);
}

std::string text(const Json& object, std::string_view name) {
    return asText(json::get(object, name));
}

template <class Number = int>
Number number(const Json& object, std::string_view name) {
    return engine::parseNumber<Number>(text(object, name)).value_or(0);
}

/// Gives `read(id, entry)` for each object in a list.
template <class Read>
auto listOf(const Json& list, Read read) {
    std::vector<decltype(read(std::string(), list))> result;
    for (const Json& entry : json::elements(list)) {
        if (entry.IsObject()) result.push_back(read(text(entry, "id"), entry));
    }
    for (const auto& [id, entry] : json::members(list)) {
        if (entry.IsObject()) result.push_back(read(asText(id), entry));
    }
    return result;
}

std::vector<GoodsData> goodsOf(const Json& owner, std::string_view listName, const std::string& prefix) {
    return listOf(json::get(owner, listName), [&](const std::string&, const Json& entry) {
        return GoodsData{number(entry, prefix + "type"), number(entry, prefix + "id"), number(entry, prefix + "num")};
    });
}

std::vector<GoodsData> goodsOf(const Json& owner) {
    return goodsOf(owner, "goods", "goods_");
}

RankIncentive incentiveFrom(const std::string&, const Json& entry) {
    return {.title = text(entry, "rs_title"),
            .description = text(entry, "rs_desc"),
            .level = number(entry, "rs_level"),
            .ceiling = number(entry, "rs_ceil"),
            .floor = number(entry, "rs_lower"),
            .userId = text(entry, "mis_uid"),
            .score = number<std::int64_t>(entry, "mis_score"),
            .goods = goodsOf(entry, "award", "g_")};
}

std::map<std::string, RankIncentive> incentivesByKey(const Json& object) {
    std::map<std::string, RankIncentive> result;
    for (const auto& [key, entry] : json::members(object)) {
        if (entry.IsObject()) result.emplace(asText(key), incentiveFrom({}, entry));
    }
    return result;
}

}  // namespace

std::vector<ReplyData> readReplies(const Json& data) {
    return listOf(data, [](const std::string& id, const Json& entry) { return ReplyData{id, text(entry, "content")}; });
}

AnnouncementData readAnnouncement(const Json& data) {
    return {text(data, "big_title"), text(data, "content"), number(data, "ncatid")};
}

LampData readLamp(const Json& data) {
    return {text(data, "content")};
}

std::vector<EmailData> readEmails(const Json& data) {
    return listOf(json::get(data, "emails"), [](const std::string& id, const Json& entry) {
        return EmailData{id, text(entry, "eTitle"), text(entry, "eContent"), text(entry, "efrom"), goodsOf(entry)};
    });
}

std::vector<ActiveData> readActivities(const Json& data) {
    return listOf(data, [](const std::string&, const Json& entry) {
        return ActiveData{text(entry, "cgid"), text(entry, "imgurl"), text(entry, "saedate"), goodsOf(entry)};
    });
}

LevelActivityData readLevelActivity(const Json& data) {
    return {text(data, "pro_tag"), number<std::int64_t>(data, "stime"), number<std::int64_t>(data, "etime"),
            goodsOf(data)};
}

std::vector<LeaderBoardData> readLeaderBoard(const Json& data) {
    return listOf(data, [](const std::string&, const Json& entry) {
        return LeaderBoardData{number(entry, "position"), number<std::int64_t>(entry, "score"), text(entry, "uinfo")};
    });
}

EarnedRankIncentives readEarnedIncentives(const Json& data) {
    return {incentivesByKey(json::get(data, "rankawak")), incentivesByKey(json::get(data, "scorekawak"))};
}

RankIncentiveInfo readIncentiveInfo(const Json& data) {
    return {listOf(json::get(data, "rankLevelInfo"), incentiveFrom),
            listOf(json::get(data, "scoreLevelInfo"), incentiveFrom), number<std::int64_t>(data, "sur_time")};
}

std::vector<Challenger> readChallengers(const Json& data) {
    return listOf(data, [](const std::string&, const Json& entry) {
        return Challenger{text(entry, "fuid"), text(entry, "fuinfo")};
    });
}

std::vector<CDkeyReward> readCDkeyRewards(const Json& data) {
    return listOf(data, [](const std::string&, const Json& entry) {
        return CDkeyReward{number(entry, "goods_id"), number(entry, "goods_num")};
    });
}

int readRecordCount(const Json& data) {
    return number(data, "count");
}

unsigned readServerTime(const Json& data) {
    return engine::parseNumber<unsigned>(asText(data)).value_or(0);
}

}  // namespace cc::web
