/*
 * Writes a finished skeleton draft as JSON and as a binary side file, and an atlas page as JSON.
 * The JSON is put together from the inside out: small functions return texts for bones, slots,
 * skins and animations, and Object joins them while leaving out neutral fields. The parts refer to
 * each other by name, so a slot, its bone and its own attachment share one name, and an attachment
 * names its region in the atlas. The code relies on the checks made while the draft was built,
 * above all that each chain of parents ends at the root.
 */
#include "pack/skeletons/SkeletonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "engine/base/Geometry.h"
#include "engine/io/Json.h"
#include "pack/core/RecordWriter.h"
#include "pack/source/Text.h"

namespace pack::skeletons {
namespace {

using engine::json::quote;
using Items = std::vector<std::string>;

std::string array(const Items& items, std::string_view separator = ",") {
    return fmt::format("[{}]", fmt::join(items, separator));
}

std::string numberArray(std::span<const double> numbers) {
    Items items;
    for (const double number : numbers) items.push_back(formatNumber(number));
    return array(items);
}

/// A JSON object in the making. Fields with their neutral value are left out.
class Object {
public:
    // The json goes in as it stands, so it must already be valid; only the name is quoted here.
    Object& raw(std::string_view name, const std::string& json) {
        fields_.push_back(quote(name) + ':' + json);
        return *this;
    }
    Object& text(std::string_view name, const std::string& text) {
        return text.empty() ? *this : raw(name, quote(text));
    }
    // Whoever reads the JSON has to assume the same neutral value for a missing field, or the
    // number is lost.
    Object& number(std::string_view name, double number, double neutral = 0) {
        return number == neutral ? *this : raw(name, formatNumber(number));
    }
    // Unlike an empty text, an empty list is written. Each item gets a line of its own.
    Object& list(std::string_view name, const Items& items) { return raw(name, array(items, ",\n")); }

    // Lets an object be passed where a JSON text is expected, as in push_back and raw.
    operator std::string() const { return fmt::format("{{{}}}", fmt::join(fields_, ",")); }

private:
    Items fields_;
};

/// Where a picture lies in its slot's space. The drawing's own origin is on the bone, unless a pivot says otherwise.
engine::Rect placeOf(const Picture& picture, const SlotDraft& slot) {
    // The size is divided by the dimensions of the picture at hand, so a skin's replacement fills
    // the same width as the picture it replaces.
    const double scaleX = slot.size.empty() ? 1 : slot.size.front() / picture.width;
    const double scaleY = slot.size.size() < 2 ? scaleX : slot.size.back() / picture.height;
    // The origin counts down from the picture's top while the slot's y counts up, hence origin.y -
    // height for the lower edge. The pivot is in the picture's own units, as it is taken off
    // before scaling. A picture of 40 by 20 with its origin at (20, 10), no pivot and the size
    // "80" is scaled by 2 and gives -40, -20, 80, 40.
    return {static_cast<float>((-picture.origin.x - slot.pivot.x) * scaleX),
            static_cast<float>((picture.origin.y - picture.height - slot.pivot.y) * scaleY),
            static_cast<float>(picture.width * scaleX), static_cast<float>(picture.height * scaleY)};
}

/// Parents come before their children.
void addBonesBelow(const std::string& parent, const SkeletonDraft& skeleton, Items& bones) {
    // Searches for the children of one parent at a time instead of following the list, where a
    // child may stand above its parent.
    for (const SlotDraft& slot : skeleton.slots) {
        if (slot.parent != parent) continue;
        Object bone;
        bone.text("name", slot.name).text("parent", parent).number("x", slot.at.x).number("y", slot.at.y);
        bone.number("rotation", slot.rotation).number("scaleX", slot.scale.x, 1).number("scaleY", slot.scale.y, 1);
        bones.push_back(bone.number("alpha", slot.alpha, 1));
        addBonesBelow(slot.name, skeleton, bones);
    }
}

std::string slotJson(const SlotDraft& slot) {
    Object json;
    // A hidden slot starts without an attachment, but skinJson still writes its picture, so a key
    // can name it later.
    json.text("name", slot.name).text("bone", slot.name).text("attachment", slot.hidden ? "" : slot.name);
    if (slot.tint != SlotDraft().tint) json.raw("tint", numberArray(slot.tint));
    if (slot.additive) json.raw("additive", "true");
    return json;
}

void addPolygons(const SkeletonDraft& skeleton, Items& attachments) {
    for (const SlotDraft& slot : skeleton.slots) {
        Object json;
        json.text("slot", slot.name).text("name", slot.name);
        // "end" is left out if clipEnd is empty, as it is when the clip reaches through the last
        // slot.
        if (!slot.clip.empty())
            attachments.push_back(json.raw("clip", numberArray(slot.clip)).text("end", slot.clipEnd));
        if (!slot.bounds.empty()) attachments.push_back(json.raw("bounds", numberArray(slot.bounds)));
    }
}

std::string skinJson(const SkinDraft& skin, const SkeletonDraft& skeleton) {
    Items attachments;
    for (const auto& [key, picture] : skin.pictures) {
        const auto& [slot, name] = key;
        // The result of findSlot isn't checked: a skin's keys must name slots of this skeleton.
        const engine::Rect place = placeOf(*picture, *skeleton.findSlot(slot));
        Object json;
        // The name stays the same from skin to skin, and only the region says which picture is
        // drawn.
        json.text("slot", slot).text("name", name).text("region", picture->name);
        // The position is that of the picture's centre, not of its corner.
        json.number("x", place.centre().x).number("y", place.centre().y);
        attachments.push_back(json.number("width", place.width).number("height", place.height));
    }
    // Clips and bounds belong to the slots and not to a skin, so they are written once, with the
    // default skin. It is recognised by its address, so the skin passed in must be the element
    // itself and not a copy.
    if (&skin == &skeleton.skins.front()) addPolygons(skeleton, attachments);
    return Object().text("name", skin.name).list("attachments", attachments);
}

std::string keysJson(Channel channel, const std::vector<KeyDraft>& keys) {
    Items items;
    for (const KeyDraft& key : keys) {
        const std::string time = formatNumber(key.time);
        // Pictures can't be blended, so a key is just a time and a name, and its ease is dropped.
        if (channel == Channel::Attachment) {
            items.push_back(array({time, quote(key.attachment)}));
            continue;
        }
        const bool steps = key.ease == kStep;
        // A step holds the previous value until the key's time and then jumps: the value 1 at 0
        // and a step to 3 at 0.5 become [0,1], [0.5,1], [0.5,3]. The first key has nothing to
        // hold, and the test for it also keeps the index -1 inside the vector.
        if (steps && !items.empty()) items.push_back(array({time, formatNumber((&key)[-1].value)}));
        Items fields{time, formatNumber(key.value)};
        if (!steps && !key.ease.empty()) fields.push_back(quote(key.ease));
        items.push_back(array(fields));
    }
    return array(items);
}

std::string animationJson(const AnimationDraft& animation) {
    Items timelines;
    for (const auto& [key, keys] : animation.timelines) {
        const auto& [target, channel] = key;
        Object json;
        json.text("target", target).text("channel", std::string(channelName(channel)));
        timelines.push_back(json.raw("keys", keysJson(channel, keys)));
    }
    Items events;
    for (const EventDraft& event : animation.events) {
        // The volume is 1 for an event that doesn't stop anything, and is then left out as
        // neutral; one that stops is written with the volume 0.
        events.push_back(
            Object().number("time", event.time).text("name", event.name).number("volume", !event.stops, 1));
    }
    Object json;
    json.text("name", animation.name).number("duration", animation.duration);
    return json.list("timelines", timelines).list("events", events);
}

Items eventKinds(const SkeletonDraft& skeleton) {
    std::set<std::string> kinds;
    for (const AnimationDraft& animation : skeleton.animations) {
        for (const EventDraft& event : animation.events) {
            // The set compares the finished JSON texts, so an event used in several animations is
            // listed once, and the list is sorted.
            kinds.insert(Object().text("name", event.name).text("audio", event.isSound ? event.name : ""));
        }
    }
    return {kinds.begin(), kinds.end()};
}

// The parent's transform stands on the left, so its move, turn and scale act on the child as well.
// The recursion ends at the root, for which findSlot has no slot because the name is reserved.
engine::Transform setupTransform(const SlotDraft* slot, const SkeletonDraft& skeleton) {
    if (!slot) return {};
    const auto local = engine::Transform::from({slot->at.x, slot->at.y}, static_cast<float>(slot->rotation),
                                               {slot->scale.x, slot->scale.y});
    return setupTransform(skeleton.findSlot(slot->parent), skeleton) * local;
}

/// The bounds of the slots' own pictures in the set-up pose.
Box pictureBounds(const SkeletonDraft& skeleton) {
    std::optional<engine::Rect> all;
    for (const SlotDraft& slot : skeleton.slots) {
        // Only the slots' own pictures count, not those of other skins. Hidden slots are included.
        if (!slot.picture) continue;
        const engine::Rect bounds = setupTransform(&slot, skeleton).apply(placeOf(*slot.picture, slot));
        all = all ? all->united(bounds) : bounds;
    }
    return all ? Box{all->x, all->y, all->right(), all->top()} : Box{};
}

void writeBox(RecordWriter& record, const Box& box) {
    // The order is part of the format. Halves are rounded away from zero, so -10.5 becomes -11.
    for (const double edge : {box.left, box.bottom, box.right, box.top}) record.int16(std::lround(edge));
}

}  // namespace

std::string skeletonJson(const SkeletonDraft& skeleton) {
    // The root is not a slot, so its bone is added by hand, ahead of its children.
    Items bones{Object().text("name", kRoot)};
    addBonesBelow(kRoot, skeleton, bones);
    Items slots, skins, animations;
    for (const SlotDraft& slot : skeleton.slots) slots.push_back(slotJson(slot));
    for (const SkinDraft& skin : skeleton.skins) skins.push_back(skinJson(skin, skeleton));
    for (const AnimationDraft& animation : skeleton.animations) animations.push_back(animationJson(animation));
    Object json;
    json.list("bones", bones).list("slots", slots).list("skins", skins);
    return json.list("events", eventKinds(skeleton)).list("animations", animations);
}

std::string atlasJson(const AtlasPage& page, const std::string& pageFile) {
    Object regions;
    for (const auto& [picture, x, y, width, height] : page.regions()) {
        // The keys are the picture names that skinJson writes as "region".
        regions.raw(picture.name,
                    Object().number("x", x).number("y", y).number("width", width).number("height", height));
    }
    return Object().list("pages", {quote(pageFile)}).raw("regions", regions);
}

std::string sideFile(const SkeletonDraft& skeleton) {
    constexpr int kSoundGroups = 0;
    // An animation's own box wins over the skeleton's, and that wins over the bounds of the
    // pictures.
    const Box usualBox = skeleton.box.value_or(pictureBounds(skeleton));
    RecordWriter record(skeleton.where);
    // The count of sound groups is written although it is 0, ahead of the count of animations.
    record.count(kSoundGroups).count(skeleton.animations.size());
    for (const AnimationDraft& animation : skeleton.animations) {
        record.string(animation.name);
        writeBox(record, animation.attackBox);
        writeBox(record, animation.box.value_or(usualBox));
    }
    return record.bytes();
}

}  // namespace pack::skeletons
