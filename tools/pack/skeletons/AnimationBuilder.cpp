/*
 * Builds one animation's timelines, each holding the keys of one channel of one slot. build()
 * reads every target into stretches, gathered by slot, and places them only when all are read,
 * since join() has to sort them by time to find overlaps. Motions are templates that are expanded
 * and read recursively, with Timing shifting and scaling the keys at each level. The duration is
 * settled last, from the sorted events and the finished timelines. The skeleton is changed along
 * the way, as attachments enter its first skin and so need one to exist.
 */
#include "pack/skeletons/AnimationBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "pack/skeletons/Notation.h"
#include "pack/source/Text.h"

namespace pack::skeletons {
namespace {

// Overlaps up to this long are forgiven, as scaled times carry rounding errors.
constexpr double kSameTime = 1e-4;
constexpr double kLongestTime = 3600;
// Stops a template that calls itself, which would otherwise recurse without end.
constexpr int kMaxMotionDepth = 16;
constexpr int kMaxRepeats = 1000;

/// Keys for one channel that came from one place in the source.
struct Stretch {
    // The keys must be in time order and at least one, because applyTo() and join() take the first
    // and last as the start and end.
    Channel channel;
    std::vector<KeyDraft> keys;
    Value origin;
};
using Stretches = std::vector<Stretch>;

void append(Stretches& stretches, Stretches more) {
    std::ranges::move(more, std::back_inserter(stretches));
}

/// The arguments that every motion, and every map of channels, takes.
struct Timing {
    double at = 0;
    // The length of one play. When unset, the keys keep their own pace.
    std::optional<double> time;
    int repeat = 1;
    // The extra delay for each further slot of the target.
    double stagger = 0;

    /// False if the name is none of ours.
    bool set(const std::string& name, const Value& value) {
        if (name == "at") {
            at = value.numberIn(0, kLongestTime);
        } else if (name == "time") {
            time = value.numberIn(0, kLongestTime);
        } else if (name == "stagger") {
            stagger = value.numberIn(0, kLongestTime);
        } else if (name == "repeat") {
            repeat = value.integerIn(0, kMaxRepeats);
        } else {
            return false;
        }
        return true;
    }

    // Keys that end at 2, with at=.5, time=1, repeat=2 and stagger=.1, are halved for the slot
    // with index 1, and the plays start at .6 and 1.6. A repeat of 0 yields nothing.
    Stretches applyTo(const Stretches& stretches, int slotIndex) const {
        double length = 0;
        for (const Stretch& stretch : stretches) length = std::max(length, stretch.keys.back().time);
        // Length runs from zero to the last key, so a pause before the first key is scaled too. If
        // all keys are at zero there is nothing to scale, and the factor of 1 avoids a division by
        // zero.
        const double factor = time && length > 0 ? *time / length : 1;
        Stretches result;
        for (int play = 0; play < repeat; ++play) {
            const double start = at + stagger * slotIndex + play * length * factor;
            for (const Stretch& stretch : stretches) {
                for (KeyDraft& key : result.emplace_back(stretch).keys) key.time = start + key.time * factor;
            }
        }
        return result;
    }
};

/// One of the slots that a target names.
struct Target {
    std::string slot;
    int index = 0;
    int count = 1;
};

class AnimationBuilder {
public:
    AnimationBuilder(SkeletonDraft& skeleton, const Context& context) : skeleton_(skeleton), context_(context) {}

    AnimationDraft build(const Value::Entry& source) {
        animation_.name = source.key.text();
        Value length;
        for (const auto& [name, value] : source.value.entries()) {
            const std::string& key = name.text();
            if (key == "length") {
                // Kept for the end, because it is checked against the last key and event.
                length = value;
            } else if (key == "events" || key == "sounds") {
                readEvents(value, key == "sounds");
            } else if (key == "box") {
                animation_.box = readBox(value);
            } else if (key == "attackBox") {
                animation_.attackBox = readBox(value);
            } else {
                readTarget(name, value);
            }
        }
        for (auto& [slot, stretches] : stretches_) join(slot, stretches);
        // Events at the same time stay in source order. settleDuration() relies on the latest
        // being at the back.
        std::ranges::stable_sort(animation_.events, {}, &EventDraft::time);
        settleDuration(length);
        // This empties the builder, so each one serves a single animation.
        return std::move(animation_);
    }

private:
    void readEvents(const Value& source, bool areSounds) {
        for (const std::string& item : words(source.text(), "|")) {
            const auto parts = words(item);
            // Only a sound takes the third word, as in ".5 hum stop".
            const bool stops = areSounds && parts.size() == 3 && parts[2] == "stop";
            if (parts.size() != 2 && !stops) source.fail(fmt::format("expected \"TIME NAME\", not \"{}\"", item));
            const double time = wordOf(source, parts[0]).numberIn(0, kLongestTime);
            animation_.events.push_back({time, parts[1], areSounds, stops, source.where()});
        }
    }

    // The source is read anew for each slot, since a template may use the slot's index and count
    // and so give different keys.
    void readTarget(const Value& patterns, const Value& source) {
        const auto slots = slotsMatching(patterns);
        const int count = static_cast<int>(slots.size());
        for (int index = 0; index < count; ++index) {
            const Target target{slots[index], index, count};
            append(stretches_[target.slot], readMovement(source, target, 0));
        }
    }

    // The order matters, as a slot's place in the list is its index for the stagger: patterns go
    // as written, and the matches of one pattern in draw order.
    std::vector<std::string> slotsMatching(const Value& patterns) const {
        std::vector<std::string> names;
        for (const std::string& pattern : words(patterns.text())) {
            const auto before = names.size();
            if (pattern == kRoot) names.push_back(kRoot);
            for (const SlotDraft& slot : skeleton_.slots) {
                if (matchPattern(pattern, slot.name)) names.push_back(slot.name);
            }
            // Checked for each pattern, so a misspelt one fails even if its neighbours match.
            if (names.size() == before) patterns.fail("no slot is called " + inQuotes(pattern));
        }
        return names;
    }

    // A scalar holds motion calls, a list holds movements that share the same start, and a map
    // mixes timing with channels and "do". Only a motion call adds to the depth, because only
    // templates can lead back to themselves.
    Stretches readMovement(const Value& source, const Target& target, int depth) {
        if (depth > kMaxMotionDepth) source.fail("this motion uses itself");
        if (source.isScalar()) return readMotions(source, target, depth);
        Stretches stretches;
        if (!source.isMap()) {
            for (const Value& item : source.items()) append(stretches, readMovement(item, target, depth));
            return stretches;
        }
        Timing timing;
        for (const auto& [key, value] : source.entries()) {
            if (timing.set(key.text(), value)) continue;
            append(stretches,
                   key.text() == "do" ? readMovement(value, target, depth) : readChannel(key.text(), value, target));
        }
        // Applied after the loop, so timing entries may stand before or after the channels they
        // govern.
        return timing.applyTo(stretches, target.index);
    }

    // Calls joined by "+" run side by side, not in turn. Each call's timing goes on top of the
    // template's own: at=2 on a motion that itself has an "at" of 1 starts it at 3.
    Stretches readMotions(const Value& source, const Target& target, int depth) {
        Stretches stretches;
        for (const std::string& call : words(source.text(), "+")) {
            Timing timing;
            const Value body = instantiate(wordOf(source, call), target, timing);
            append(stretches, timing.applyTo(readMovement(body, target, depth + 1), target.index));
        }
        // Lets an overlap error point to the call, where it can be mended, and not into the
        // template.
        for (Stretch& stretch : stretches) stretch.origin = source;
        return stretches;
    }

    /// Writes out the template that "name(a=1 b=2)" calls. Arguments that it doesn't take are the timing.
    Value instantiate(const Value& call, const Target& target, Timing& timing) const {
        const auto parts = words(call.text(), " ,()");
        const auto* motion = parts.empty() ? nullptr : context_.definitions.findTemplate(parts.front());
        if (!motion) call.fail("unknown motion " + inQuotes(trimmed(call.text())));

        std::vector<Value::Entry> use{{wordOf(call, "use"), wordOf(call, parts.front())}};
        // Parameters come before timing: a template that declares "time" receives it, and the keys
        // are then not scaled by it.
        const auto offer = [&](const std::string& name, const std::string& value) {
            if (motion->parameters.has(name)) use.push_back({wordOf(call, name), wordOf(call, value)});
            return motion->parameters.has(name);
        };
        // Offered to every template, and dropped without an error by those that don't declare
        // them.
        offer("index", std::to_string(target.index));
        offer("count", std::to_string(target.count));
        for (const std::string& argument : std::span(parts).subspan(1)) {
            const auto sides = words(argument, "=");
            if (sides.size() != 2) call.fail("expected an argument such as at=.2, found " + inQuotes(argument));
            if (!offer(sides[0], sides[1]) && !timing.set(sides[0], wordOf(call, sides[1]))) {
                call.fail(fmt::format("\"{}\" has no parameter \"{}\"", parts.front(), sides[0]));
            }
        }
        return context_.definitions.expand(Value::map(std::move(use), call.where()));
    }

    // One name may give several channels, each with a stretch of its own. The root takes only
    // those that drive a bone.
    Stretches readChannel(const std::string& name, const Value& source, const Target& target) {
        Stretches stretches;
        for (auto& [channel, keys] : readKeys(name, source)) {
            if (!drivesBone(channel) && target.slot == kRoot) source.fail(fmt::format("the root has no {}", name));
            if (channel == Channel::Attachment) nameAttachments(keys, target.slot, source);
            stretches.push_back({channel, std::move(keys), source});
        }
        return stretches;
    }

    // "own" becomes the slot's name, under which its own picture goes, and "none" an empty name.
    // Any other picture is entered in the default skin, which keeps a pointer into the gallery.
    void nameAttachments(std::vector<KeyDraft>& keys, const std::string& slot, const Value& where) {
        for (KeyDraft& key : keys) {
            if (key.attachment == "own") {
                key.attachment = slot;
            } else if (key.attachment == "none") {
                key.attachment.clear();
            } else {
                skeleton_.skins.front().pictures[{slot, key.attachment}] =
                    &context_.gallery.get(key.attachment, where.where());
            }
        }
    }

    /// Lays a slot's stretches end to end, one timeline for each channel.
    void join(const std::string& slot, Stretches& stretches) {
        // The end time breaks ties: a stretch from 0 to 0 goes before one from 0 to 1 and fits,
        // while the other way round it would count as an overlap.
        std::ranges::stable_sort(stretches, {}, [](const Stretch& stretch) {
            return std::pair(stretch.keys.front().time, stretch.keys.back().time);
        });
        for (Stretch& stretch : stretches) {
            auto& keys = animation_.timelines[{slot, stretch.channel}];
            if (!keys.empty()) {
                if (stretch.keys.front().time < keys.back().time - kSameTime) {
                    stretch.origin.fail(
                        fmt::format("the {} of \"{}\" is already driven until {}; move a parent slot instead",
                                    channelName(stretch.channel), slot, formatNumber(keys.back().time)));
                }
                // After a stretch that ends at 1, one that starts at .99995 is let through and its
                // early keys are moved to 1, so times never run backwards.
                for (KeyDraft& key : stretch.keys) key.time = std::max(key.time, keys.back().time);
                // Holds the last value through the gap, where another ease would glide towards the
                // new one.
                stretch.keys.front().ease = kStep;
            }
            keys.insert(keys.end(), stretch.keys.begin(), stretch.keys.end());
        }
        revealIfHidden(slot);
    }

    // A hidden slot that the animation drives is shown from time 0, unless an attachment key there
    // already decides. The new key goes in front to keep the order.
    void revealIfHidden(const std::string& name) {
        const SlotDraft* slot = skeleton_.findSlot(name);
        if (!slot || !slot->hidden) return;
        auto& keys = animation_.timelines[{name, Channel::Attachment}];
        if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), KeyDraft{.attachment = name});
    }

    void settleDuration(const Value& length) {
        double last = animation_.events.empty() ? 0 : animation_.events.back().time;
        for (const auto& [target, keys] : animation_.timelines) last = std::max(last, keys.back().time);
        // Without a length, the last key or event ends the animation. If that is at 2, a length of
        // 3 adds a pause and one of 1.5 fails.
        animation_.duration = length.number(last);
        if (animation_.duration < last - kSameTime) {
            length.fail(fmt::format("the animation goes on until {}", formatNumber(last)));
        }
    }

    SkeletonDraft& skeleton_;
    const Context& context_;
    AnimationDraft animation_;
    // Collected over all targets, so entries that name the same slot are sorted and checked
    // together.
    std::map<std::string, Stretches> stretches_;
};

}  // namespace

AnimationDraft buildAnimation(const Value::Entry& source, SkeletonDraft& skeleton, const Context& context) {
    return AnimationBuilder(skeleton, context).build(source);
}

}  // namespace pack::skeletons
