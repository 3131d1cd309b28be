/*
 * Turns the JSON of a skeleton file into a `SkeletonData`. `loadSkeleton` parses the text and runs
 * one `Reader` over it, which fills the data in an order that lets names be turned into indices at
 * once: bones, slots, skins, events, then animations. A bad value is noted by `fail` and replaced
 * by a placeholder so that reading can go on. The data is handed out only if no error was noted,
 * so callers never meet the placeholders.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <algorithm>

#include "engine/base/MissingAssets.h"
#include "engine/io/Assets.h"
#include "engine/io/Json.h"

namespace engine::skeleton {
namespace {

using json::Value;

constexpr std::size_t kMinCorners = 3;

/// Reads on after a mistake, without trusting what it has; only the first mistake is reported.
class Reader {
public:
    Reader(SkeletonData& data, const Atlas& atlas, float scale) : data_(data), atlas_(atlas), scale_(scale) {}

    void read(const Value& file) {
        for (const Value& bone : json::getElements(file, "bones")) readBone(bone);
        if (data_.bones.empty()) fail("no bones");
        for (const Value& slot : json::getElements(file, "slots")) readSlot(slot);
        // Added before the file's skins are read, because `readSkin` looks at the front one, and
        // so that there is a default even if the file lists no skins.
        data_.skins.push_back({"default"});
        for (const Value& skin : json::getElements(file, "skins")) readSkin(skin);
        for (const Value& event : json::getElements(file, "events")) {
            data_.events.push_back({json::getString(event, "name"), json::getString(event, "audio")});
        }
        for (const Value& animation : json::getElements(file, "animations")) readAnimation(animation);
    }

    const std::string& error() const { return error_; }

private:
    void readBone(const Value& bone) {
        const BonePose setup{json::getFloat(bone, "x") * scale_, json::getFloat(bone, "y") * scale_,
                             json::getFloat(bone, "rotation"),   json::getFloat(bone, "scaleX", 1),
                             json::getFloat(bone, "scaleY", 1),  json::getFloat(bone, "alpha", 1)};
        // The bone itself is not in the list yet, so a parent can only be an earlier one: the bone
        // at index 2 can hang from 0 or 1. Naming itself or a later bone is reported as unknown.
        const int parent = json::has(bone, "parent") ? boneOf(bone, "parent") : kNone;
        data_.bones.push_back({json::getString(bone, "name"), parent, setup});
    }

    void readSlot(const Value& slot) {
        SlotPose setup;
        // A tint of any other length is ignored and the slot stays white.
        if (const auto tint = json::getElements(slot, "tint"); tint.size() == 3) {
            // This replaces the whole pose and puts the attachment back to its default, so the
            // attachment has to be set afterwards.
            setup = {json::asFloat(tint[0]), json::asFloat(tint[1]), json::asFloat(tint[2])};
        }
        // The slot is not in the list yet; the present size is the index it is about to get.
        setup.attachment = attachmentOf(static_cast<int>(data_.slots.size()), json::getString(slot, "attachment"));
        data_.slots.push_back(
            {json::getString(slot, "name"), boneOf(slot, "bone"), json::getBool(slot, "additive"), setup});
    }

    void readSkin(const Value& source) {
        const std::string name = json::getString(source, "name");
        // A skin called "default" adds to the one already there. Any other gets an entry of its
        // own, even if its name has been used before.
        Skin& skin = name == data_.skins.front().name ? data_.skins.front() : data_.skins.emplace_back(Skin{name});
        for (const Value& attachment : json::getElements(source, "attachments")) {
            const int index = attachmentOf(slotOf(attachment, "slot"), json::getString(attachment, "name"));
            // `kNone` would index the list at -1, so the rest of this skin is skipped.
            if (index == kNone) return fail("an attachment has no name");
            // Indices are shared by all skins, so gaps are normal: index 4 in an empty skin makes
            // five entries, of which 0 to 3 stay empty unless this skin fills them.
            if (index >= std::ssize(skin.attachments)) skin.attachments.resize(index + 1);
            skin.attachments[index] = readAttachment(attachment);
        }
    }

    // The fields decide the kind: `bounds` wins over `clip`, and a source with neither is taken as
    // a region.
    Attachment readAttachment(const Value& source) {
        if (json::has(source, "bounds")) return {Attachment::Kind::BoundingBox, readCorners(source, "bounds")};
        if (json::has(source, "clip")) {
            const int end = json::has(source, "end") ? slotOf(source, "end") : kNone;
            return {Attachment::Kind::Clip, readCorners(source, "clip"), end};
        }
        const std::string name = json::getString(source, "region");
        const SpriteFrame* region = atlas_.findRegion(name);
        if (!region) {
            fail("the atlas has no region \"" + name + "\"");
            return {};
        }
        // The file places a region by its centre. At scale 0.5, x 10 and width 40 give a centre of
        // 5 and a width of 20, so the area runs from -5 to 15.
        const Vec2 centre{json::getFloat(source, "x") * scale_, json::getFloat(source, "y") * scale_};
        const Size size{json::getFloat(source, "width", region->getRect().width) * scale_,
                        json::getFloat(source, "height", region->getRect().height) * scale_};
        return Attachment::showing(*region, Rect::at(centre - size.centre(), size));
    }

    std::vector<Vec2> readCorners(const Value& source, std::string_view field) {
        const auto numbers = json::getElements(source, field);
        std::vector<Vec2> corners;
        // Numbers are taken in pairs, and an odd one at the end is dropped: seven numbers give
        // three corners. Adding to `i` instead of subtracting from the size keeps an empty list
        // from wrapping round.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
            corners.push_back({json::asFloat(numbers[i]) * scale_, json::asFloat(numbers[i + 1]) * scale_});
        }
        if (corners.size() < kMinCorners) fail("a polygon has too few corners");
        return corners;
    }

    void readAnimation(const Value& source) {
        Animation animation{json::getString(source, "name"), json::getFloat(source, "duration")};
        if (animation.duration < 0) fail("a duration is negative");
        for (const Value& timeline : json::getElements(source, "timelines")) {
            animation.timelines.push_back(readTimeline(timeline));
        }
        for (const Value& event : json::getElements(source, "events")) {
            const std::string name = json::getString(event, "name");
            // Times outside the animation are moved to its nearer end: with a duration of 2, 2.5
            // becomes 2 and -1 becomes 0. A negative duration, with which reading goes on, gives
            // 0.
            const float time = std::max(std::min(json::getFloat(event, "time"), animation.duration), 0.0f);
            // The event keeps a pointer into `data_.events`, so that list must be complete before
            // the first animation is read; growing it later could move its elements.
            animation.events.push_back({data_.findEvent(name), time, json::getFloat(event, "volume", 1)});
            if (!animation.events.back().data) fail("unknown event \"" + name + "\"");
        }
        // Events may be listed in any order. Those with equal times, including times made equal by
        // the limits above, keep their order in the file.
        std::ranges::stable_sort(animation.events, {}, &Event::time);
        data_.animations.push_back(std::move(animation));
    }

    Timeline readTimeline(const Value& source) {
        const auto channel = channelNamed(json::getString(source, "channel"));
        if (!channel) {
            fail("a timeline has no known channel");
            return {};
        }
        // The channel decides whether the target is a bone's index or a slot's. It has to be known
        // before the keys are read, since `readKey` depends on both.
        Timeline timeline{*channel, drivesBone(*channel) ? boneOf(source, "target") : slotOf(source, "target")};
        for (const Value& key : json::getElements(source, "keys")) timeline.keys.push_back(readKey(key, timeline));
        // Unlike events, keys are not sorted here but refused when out of order. Two keys may
        // share a time.
        if (timeline.keys.empty() || !std::ranges::is_sorted(timeline.keys, {}, &Key::time)) {
            fail("a timeline's keys are missing or out of order");
        }
        return timeline;
    }

    // A key is an array of a time, a value and, if wanted, the name of an ease.
    Key readKey(const Value& source, const Timeline& timeline) {
        const auto fields = json::elements(source);
        if (fields.size() < 2) {
            fail("a key has no time or no value");
            return {};
        }
        Key key{json::asFloat(fields[0]), json::asFloat(fields[1])};
        // Only these two channels hold lengths; angles, factors and colours must not be scaled.
        if (timeline.channel == Channel::X || timeline.channel == Channel::Y) key.value *= scale_;
        if (timeline.channel == Channel::Attachment) {
            // For this channel the value is a name, so the number read above is replaced by the
            // name's index. An empty name gives -1, which shows nothing.
            key.value = static_cast<float>(attachmentOf(timeline.target, json::asString(fields[1])));
        }
        if (fields.size() > 2) {
            const auto ease = easeNamed(json::asString(fields[2]));
            if (!ease) fail("a key has no known ease");
            key.ease = ease.value_or(Ease::Linear);
        }
        return key;
    }

    // Gives `kNone` for an unknown name, after noting the error, so callers can store the result
    // without a check.
    int boneOf(const Value& source, std::string_view field) {
        const std::string name = json::getString(source, field);
        const int index = data_.findBone(name);
        if (index == kNone) fail("unknown bone \"" + name + "\"");
        return index;
    }

    int slotOf(const Value& source, std::string_view field) {
        const std::string name = json::getString(source, field);
        const int index = data_.findSlot(name);
        if (index == kNone) fail("unknown slot \"" + name + "\"");
        return index;
    }

    // Finds the name's index or gives it the next free one, so a slot or timeline may mention a
    // name before or without a skin that fills it. Names are kept per slot: "hat" in slots 0 and 1
    // has two indices.
    int attachmentOf(int slot, const std::string& name) {
        if (name.empty()) return kNone;
        if (const int index = data_.findAttachment(slot, name); index != kNone) return index;
        data_.attachmentNames.push_back({slot, name});
        return static_cast<int>(data_.attachmentNames.size()) - 1;
    }

    void fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

    SkeletonData& data_;
    const Atlas& atlas_;
    float scale_;
    std::string error_;
};

}  // namespace

std::shared_ptr<SkeletonData> loadSkeleton(const std::string& path, const Atlas& atlas, float scale) {
    const auto text = readAsset(path);
    if (!text) return nullptr;
    const auto file = json::parseObject(*text);
    if (!file) {
        MissingAssets::instance().report(path, "not a skeleton");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    Reader reader(*data, atlas, scale);
    reader.read(*file);
    // After an error the partly filled data is released with `data` when this returns.
    if (reader.error().empty()) return data;
    MissingAssets::instance().report(path, reader.error());
    return nullptr;
}

}  // namespace engine::skeleton
