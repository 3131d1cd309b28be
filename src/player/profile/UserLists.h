#pragma once

/// The profile's lists and their saved form: each entry is a number, or two joined by "_", and ends in a comma, as in
/// "5_1,14_3,". An entry that lacks a number is logged and skipped.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/ItemType.h"

/// How many of a booster the player has.
struct PropRef {
    ItemType id{};
    int count = 0;
};

/// A moment in Unix seconds that belongs to something with an id.
struct TimeRef {
    int id = 0;
    int time = 0;
};
using VideoRef = TimeRef;    ///< When a video may be watched again.
using MapGiftRef = TimeRef;  ///< When the gift on a level is lost.

/// The score of each level that has been passed.
using LevelScores = std::map<int, int>;

namespace savedList {

std::string encode(const std::vector<int>& ids);
std::string encode(const std::vector<PropRef>& props);
std::string encode(const std::vector<TimeRef>& times);
std::string encode(const LevelScores& scores);

// These add to what the list already holds. A level that is there gets the new score.
void decode(std::string_view text, std::vector<int>& ids);
void decode(std::string_view text, std::vector<PropRef>& props);
void decode(std::string_view text, std::vector<TimeRef>& times);
void decode(std::string_view text, LevelScores& scores);

}  // namespace savedList
