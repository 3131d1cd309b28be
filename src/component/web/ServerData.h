#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// What the web service's replies are read into. A member that a reply lacks, or has in the wrong type, stays empty.
namespace cc {

/// The service's number for the language in which it should write.
enum class LanguageID { Default = 4 };

enum class LeaderBoradType { AllTime = 0, Week = 1, Day = 2, Month = 3 };

struct GoodsData {
    int type = 0;
    int id = 0;
    int count = 0;

    bool operator==(const GoodsData&) const = default;
};

/// An answer to the player's feedback.
struct ReplyData {
    std::string id;
    std::string content;
};

struct AnnouncementData {
    std::string title;
    std::string content;
    int category = 0;
};

/// A line for the news ticker.
struct LampData {
    std::string content;
};

struct EmailData {
    std::string id;
    std::string title;
    std::string content;
    std::string sender;
    std::vector<GoodsData> goods;
};

struct ActiveData {
    std::string id;
    std::string imageUrl;
    std::string dates;
    std::vector<GoodsData> goods;
};

struct LevelActivityData {
    std::string tag;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::vector<GoodsData> goods;
};

struct LeaderBoardData {
    int position = 0;
    std::int64_t score = 0;
    /// The JSON text that the player posted with the score.
    std::string userInfo;
};

/// A reward for ending a period within a band of ranks, or of scores.
struct RankIncentive {
    std::string title;
    std::string description;
    int level = 0;
    int ceiling = 0;
    int floor = 0;
    std::string userId;
    std::int64_t score = 0;
    std::vector<GoodsData> goods;
};

/// The rewards that wait for the player, by the key with which each is deleted once it has been handed out.
struct EarnedRankIncentives {
    std::map<std::string, RankIncentive> forRank;
    std::map<std::string, RankIncentive> forScore;
};

/// The rewards on offer.
struct RankIncentiveInfo {
    std::vector<RankIncentive> forRank;
    std::vector<RankIncentive> forScore;
    std::int64_t secondsLeft = 0;
};

struct Challenger {
    std::string userId;
    std::string userInfo;
};

struct CDkeyReward {
    int goodsId = 0;
    int count = 0;
};

}  // namespace cc
