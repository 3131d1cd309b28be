#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Ease.h"

namespace engine::skeleton {

/// What a timeline drives. Position and rotation add to the set-up pose, scale multiplies it, the rest replace it.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, Red, Green, Blue, Depth, Attachment };

/// Whether the channel belongs to a bone; the others belong to a slot.
constexpr bool drivesBone(Channel channel) {
    return channel <= Channel::Alpha;
}

/// The channels' names in a skeleton file.
std::string_view channelName(Channel channel);
std::optional<Channel> channelNamed(std::string_view name);

struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  ///< Shapes the way to this key.
};

/// One channel of one bone or slot over time.
struct Timeline {
    Channel channel = Channel::X;
    int target = 0;         ///< The index of the bone or slot.
    std::vector<Key> keys;  ///< At least one, by rising time. Two at the same time make a jump.

    /// Holds the first value before the first key, and the last after the last.
    float valueAt(float time) const;
    /// The last key that is not after the time; null before the first.
    const Key* keyAt(float time) const;
};

/// A kind of event. One with an audio path is a sound.
struct EventData {
    std::string name;
    std::string audioPath;
};

/// A moment of an animation that listeners are told of. It lives as long as its skeleton data.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    float volume = 1;

    const std::string& name() const { return data->name; }
    bool isSound() const { return !data->audioPath.empty(); }
};

/// A named movement of a skeleton.
struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<Event> events;  ///< By rising time.
};

}  // namespace engine::skeleton
