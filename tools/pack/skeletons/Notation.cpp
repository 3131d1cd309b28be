/*
 * Turns the short texts of the skeleton sources into numbers, boxes, tints, corner lists and
 * timelines. wordOf gives a single word the place of the value it was cut from, so that a failed
 * conversion can point there. readKeys does the most work: it cuts a text at each "|", takes the
 * ease off a key's end and the time off its front, and leaves the rest to readValues. Nothing is
 * kept between calls; the tables are constant.
 */
#include "pack/skeletons/Notation.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "pack/source/Text.h"

namespace pack::skeletons {
namespace {

constexpr int kCircleCorners = 24;

// The timelines that a source channel feeds. The order within an entry is the order of the values
// in a key, so for "move" the first number goes to X and the second to Y. The entry's length is
// the number of values a key needs.
const std::map<std::string, std::vector<Channel>> kChannels = {
    {"x", {Channel::X}},
    {"y", {Channel::Y}},
    {"move", {Channel::X, Channel::Y}},
    {"rotate", {Channel::Rotation}},
    {"scale", {Channel::ScaleX, Channel::ScaleY}},
    {"scaleX", {Channel::ScaleX}},
    {"scaleY", {Channel::ScaleY}},
    {"alpha", {Channel::Alpha}},
    {"tint", {Channel::Red, Channel::Green, Channel::Blue}},
    {"picture", {Channel::Attachment}},
    {"depth", {Channel::Depth}},
};

// A word that isn't listed here is looked up as the full name of an ease.
const std::map<std::string, std::string> kShortEases = {
    {"in", "quad_in"}, {"out", "quad_out"}, {"in_out", "sine_in_out"}};

// Goes round from (radius, 0) in steps of 360 / 24 = 15 degrees and doesn't repeat the first
// corner at the end.
std::vector<double> circle(double radius) {
    std::vector<double> corners;
    for (int i = 0; i < kCircleCorners; ++i) {
        const double angle = 2 * std::numbers::pi * i / kCircleCorners;
        corners.insert(corners.end(), {radius * std::cos(angle), radius * std::sin(angle)});
    }
    return corners;
}

/// Takes the ease off the end of a key's words, if there is one.
std::string takeEase(std::vector<std::string>& parts) {
    const auto shortEase = kShortEases.find(parts.back());
    const std::string ease = shortEase == kShortEases.end() ? parts.back() : shortEase->second;
    // An unknown word stays in parts, since it may just be the last value. On a channel of
    // numbers, a misspelt ease is then reported by readValues.
    if (ease != kStep && !engine::easeNamed(ease)) return {};
    parts.pop_back();
    return ease;
}

std::vector<double> readValues(const std::string& channel, const std::vector<std::string>& parts, const Value& where) {
    // A picture's key has no numbers. The zeros only make the count of values equal the count of
    // words; readKeys takes the name from the words themselves.
    if (channel == "picture") return std::vector<double>(parts.size());
    if (channel == "tint" && parts.size() == 1) {
        const Tint tint = readTint(wordOf(where, parts[0]));
        return {tint.begin(), tint.end()};
    }
    std::vector<double> values;
    for (const std::string& part : parts) {
        const auto value = parseNumber(part);
        if (!value) where.fail(fmt::format("\"{}\" is neither a number nor an ease", part));
        values.push_back(*value);
    }
    if (channel == "scale" && values.size() == 1) values.push_back(values[0]);
    return values;
}

}  // namespace

Value wordOf(const Value& source, std::string word) {
    return Value::scalar(std::move(word), source.where());
}

std::optional<std::string> matchPattern(std::string_view pattern, std::string_view name) {
    const auto star = pattern.find('*');
    if (star == pattern.npos) return pattern == name ? std::optional<std::string>("") : std::nullopt;
    const auto head = pattern.substr(0, star);
    const auto tail = pattern.substr(star + 1);
    // Without the length test the head and the tail could overlap: "ab*ba" would match "aba", and
    // the length passed to substr below would wrap round below zero.
    if (name.size() < head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail)) return {};
    return std::string(name.substr(head.size(), name.size() - head.size() - tail.size()));
}

std::string fillPattern(std::string pattern, std::string_view text) {
    const auto star = pattern.find('*');
    return star == pattern.npos ? pattern : pattern.replace(star, 1, text);
}

std::vector<double> readNumbers(const Value& source) {
    std::vector<double> numbers;
    for (const Value& item : source.items()) {
        for (const std::string& word : words(item.text())) numbers.push_back(wordOf(item, word).number());
    }
    return numbers;
}

Point readPoint(const Value& source) {
    const auto values = readNumbers(source);
    if (values.size() != 2) source.fail("expected \"X Y\"");
    return {values[0], values[1]};
}

Point readScale(const Value& source) {
    const auto values = readNumbers(source);
    return values.size() == 1 ? Point{values[0], values[0]} : readPoint(source);
}

Box readBox(const Value& source) {
    auto values = readNumbers(source);
    // Two numbers get a corner in front that centres the box: "40 20" becomes -20 -10 40 20, which
    // gives the edges -20, -10, 20 and 10.
    if (values.size() == 2) values.insert(values.begin(), {-values[0] / 2, -values[1] / 2});
    if (values.size() != 4) source.fail("expected \"W H\" or \"X Y W H\"");
    return {values[0], values[1], values[0] + values[2], values[1] + values[3]};
}

Tint readTint(const Value& source) {
    const Colour colour = (source.text().starts_with('#') ? source : wordOf(source, '#' + source.text())).colour();
    return {colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0};
}

std::vector<double> readShape(const Value& source) {
    const auto parts = words(source.text());
    if (parts.size() == 2 && parts[0] == "circle") return circle(wordOf(source, parts[1]).number());
    if (parts.size() == 3 && parts[0] == "rect") {
        const double x = wordOf(source, parts[1]).number() / 2;
        const double y = wordOf(source, parts[2]).number() / 2;
        return {-x, -y, x, -y, x, y, -x, y};
    }
    if (parts.size() < 6 || parts.size() % 2 != 0) {
        source.fail("expected \"rect W H\", \"circle R\" or at least three corners");
    }
    return readNumbers(source);
}

// Takes the cross product of neighbouring edges: positive is a left turn, negative a right one.
// Corners that turn both ways fail, and so do those that never turn because they lie on one line.
// A straight corner among others does no harm.
bool isConvex(const std::vector<double>& corners) {
    // The index wraps, so that the last edges run on to the first corners.
    const auto at = [&corners](std::size_t i) { return corners[i % corners.size()]; };
    bool turnsLeft = false;
    bool turnsRight = false;
    for (std::size_t i = 0; i < corners.size(); i += 2) {
        const double turn =
            (at(i + 2) - at(i)) * (at(i + 5) - at(i + 3)) - (at(i + 3) - at(i + 1)) * (at(i + 4) - at(i + 2));
        turnsLeft |= turn > 0;
        turnsRight |= turn < 0;
    }
    return turnsLeft != turnsRight;
}

// A key is a time, its values and perhaps an ease. For "alpha", "0 1 | 0.5 3 out" gives the value
// 1 at 0 and the value 3 at 0.5, the latter with the ease quad_out.
std::map<Channel, std::vector<KeyDraft>> readKeys(const std::string& channel, const Value& source) {
    const auto found = kChannels.find(channel);
    if (found == kChannels.end()) source.fail(fmt::format("unknown channel \"{}\"", channel));
    const auto& channels = found->second;
    const auto items = words(source.text(), "|");
    if (items.empty()) source.fail("expected keys");

    std::map<Channel, std::vector<KeyDraft>> timelines;
    double previous = 0;
    for (const std::string& item : items) {
        auto parts = words(item);
        if (parts.empty()) source.fail("a key is empty");
        const std::string ease = takeEase(parts);
        // A single key may leave out its time: "10 20" for "move" is a key at 0. On the other
        // channels only one word counts as a lone value, so "1 2" for "scale" is a scale of 2 at
        // the time 1.
        const bool isLoneValue = items.size() == 1 && parts.size() <= (channel == "move" ? 2 : 1);
        double time = 0;
        if (!isLoneValue && !parts.empty()) {
            time = wordOf(source, parts.front()).number();
            parts.erase(parts.begin());
        }
        // As previous starts at 0, a negative first time fails here too. Two keys may share a
        // time.
        if (time < previous) source.fail(fmt::format("the key \"{}\" goes back in time", item));
        previous = time;
        const auto values = readValues(channel, parts, source);
        // This also catches a key with nothing left after its ease and time, so parts[0] below
        // exists for a picture.
        if (values.size() != channels.size()) {
            source.fail(fmt::format("the key \"{}\" has the wrong number of values for {}", item, channel));
        }
        for (std::size_t i = 0; i < channels.size(); ++i) {
            timelines[channels[i]].push_back({time, values[i], channel == "picture" ? parts[0] : "", ease});
        }
    }
    return timelines;
}

}  // namespace pack::skeletons
