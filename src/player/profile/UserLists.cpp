/*
 * Turns the profile's lists into text and back. Decoding splits the text at commas and each entry
 * at underscores, and the typed overloads then build their own entries from the plain numbers. A
 * damaged entry costs only itself, not the rest of the list.
 */
#include "player/profile/UserLists.h"

#include <fmt/core.h>

#include <array>
#include <optional>

#include "common/Tools.h"
#include "component/Tools.h"
#include "engine/base/Log.h"

namespace savedList {
namespace {

// Reads the first `Count` parts and ignores further ones: for two numbers, "5_1_9" gives 5 and 1,
// while "5" and "5_x" give nothing.
template <std::size_t Count>
std::optional<std::array<int, Count>> numbersOf(std::string_view entry) {
    const std::vector<std::string> parts = Tools::split(entry, "_");
    if (parts.size() < Count) return std::nullopt;

    std::array<int, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        const std::optional<int> number = cc::Tools::leadingInt(parts[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

/// The sound entries of a list whose entries have so many numbers.
template <std::size_t Count>
std::vector<std::array<int, Count>> entriesOf(std::string_view text) {
    std::vector<std::array<int, Count>> entries;
    const std::vector<std::string> pieces = Tools::split(text, ",");
    for (const std::string& piece : pieces) {
        if (const auto numbers = numbersOf<Count>(piece)) entries.push_back(*numbers);
    }
    // Each piece adds one entry or none, so the difference in size is the number skipped.
    if (entries.size() < pieces.size()) {
        engine::logWarning("skipped {} damaged of {} entries in a saved list", pieces.size() - entries.size(),
                           pieces.size());
    }
    return entries;
}

// The binding takes the two members of a struct as well as the key and value of a map, so one body
// serves all the lists of pairs. The cast is there for `ItemType`, which becomes its number; a
// plain int passes through unchanged.
template <class Pairs>
std::string encodePairs(const Pairs& pairs) {
    std::string text;
    for (const auto& [id, value] : pairs) text += fmt::format("{}_{},", static_cast<int>(id), value);
    return text;
}

}  // namespace

// The ids 3 and 7 give "3,7,", and an empty list gives an empty text.
std::string encode(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += fmt::format("{},", id);
    return text;
}

std::string encode(const std::vector<PropRef>& props) {
    return encodePairs(props);
}

std::string encode(const std::vector<TimeRef>& times) {
    return encodePairs(times);
}

std::string encode(const LevelScores& scores) {
    return encodePairs(scores);
}

void decode(std::string_view text, std::vector<int>& ids) {
    for (const auto& [id] : entriesOf<1>(text)) ids.push_back(id);
}

void decode(std::string_view text, std::vector<PropRef>& props) {
    for (const auto& [id, count] : entriesOf<2>(text)) props.push_back({static_cast<ItemType>(id), count});
}

void decode(std::string_view text, std::vector<TimeRef>& times) {
    for (const auto& [id, time] : entriesOf<2>(text)) times.push_back({id, time});
}

void decode(std::string_view text, LevelScores& scores) {
    // A level that occurs twice keeps its last score: "3_100,3_250," gives 250. The vector
    // overloads keep both entries.
    for (const auto& [level, score] : entriesOf<2>(text)) scores[level] = score;
}

}  // namespace savedList
