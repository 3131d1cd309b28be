/*
 * Samples keyframed timelines and translates channels to and from their file names. valueAt()
 * builds on keyAt(), which relies on keys sorted by time.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <array>

#include "engine/base/Geometry.h"

namespace engine::skeleton {
namespace {

// Must keep the order of Channel, as both lookups cast between index and enum value.
constexpr std::array<std::string_view, 11> kChannelNames = {"x",   "y",     "rotation", "scaleX", "scaleY",    "alpha",
                                                            "red", "green", "blue",     "depth",  "attachment"};

}  // namespace

std::string_view channelName(Channel channel) {
    return kChannelNames[static_cast<std::size_t>(channel)];
}

std::optional<Channel> channelNamed(std::string_view name) {
    const auto found = std::ranges::find(kChannelNames, name);
    if (found == kChannelNames.end()) return std::nullopt;
    return static_cast<Channel>(found - kChannelNames.begin());
}

float Timeline::valueAt(float time) const {
    const Key* from = keyAt(time);
    if (!from) return keys.front().value;
    if (from == &keys.back()) return from->value;
    const Key& to = from[1];
    // The divisor is above zero: keyAt() passes over keys at equal times, so `to` is later than
    // `time`. With keys at 0, 1, 1 and 2, time 1 starts from the second of the pair.
    return lerp(from->value, to.value, applyEase(to.ease, (time - from->time) / (to.time - from->time)));
}

const Key* Timeline::keyAt(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return after == keys.begin() ? nullptr : &after[-1];
}

}  // namespace engine::skeleton
