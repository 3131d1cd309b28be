/*
 * Holds the pose of one skeleton and works out what to draw from it. Posing starts with
 * setToSetupPose(), then apply() writes local bone and slot values, and updateWorld() derives
 * world transforms, alphas and the draw order. Until that last step, the world values and the
 * order are those of the previous pose. Attachments are looked up separately, by index, through
 * the layers of skins.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {

Rgba Slot::color() const {
    const auto toByte = [](float level) {
        // Clamped first, as an animated level may leave 0 to 1 and would wrap in a byte.
        return static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0f, 1.0f) * kOpaque));
    };
    return {toByte(pose.red), toByte(pose.green), toByte(pose.blue), toByte(bone->worldAlpha)};
}

Skeleton::Skeleton(const SkeletonData& data) : data_(data), skin_(&data.skins.front()) {
    // Slots point into bones_ and the draw order points into slots_, so neither vector may
    // reallocate. Reserving the full size first ensures this while they fill. The data needs at
    // least one skin, as the first serves as the default.
    bones_.reserve(data.bones.size());
    slots_.reserve(data.slots.size());
    drawOrder_.reserve(data.slots.size());
    for (const BoneData& bone : data.bones) bones_.push_back({&bone, bone.setup});
    for (const SlotData& slot : data.slots) {
        slots_.push_back({&slot, &bones_[slot.bone], static_cast<int>(slots_.size()), slot.setup});
        drawOrder_.push_back(&slots_.back());
    }
}

bool Skeleton::setSkin(std::string_view name) {
    const Skin* skin = data_.findSkin(name);
    if (skin) skin_ = skin;
    return skin != nullptr;
}

const Attachment* Skeleton::findAttachment(int attachment) const {
    // The first match wins: this skeleton's own overrides, then the chosen skin, then the default
    // skin for whatever the chosen one leaves out.
    for (const Skin* skin : {&overrides_, skin_, &data_.skins.front()}) {
        if (const Attachment* found = skin->find(attachment)) return found;
    }
    return nullptr;
}

void Skeleton::overrideAttachment(int attachment, Attachment replacement) {
    // Makes room for every attachment name, so `attachment` must be a valid index into them.
    overrides_.attachments.resize(data_.attachmentNames.size());
    overrides_.attachments[attachment] = std::move(replacement);
}

const Bone* Skeleton::findBone(std::string_view name) const {
    const int index = data_.findBone(name);
    return index == kNone ? nullptr : &bones_[index];
}

const Slot* Skeleton::findSlot(std::string_view name) const {
    const int index = data_.findSlot(name);
    return index == kNone ? nullptr : &slots_[index];
}

void Skeleton::setToSetupPose() {
    for (Bone& bone : bones_) bone.local = bone.data->setup;
    for (Slot& slot : slots_) slot.pose = slot.data->setup;
}

void Skeleton::apply(const Animation& animation, float time) {
    for (const Timeline& timeline : animation.timelines) apply(timeline, time);
}

void Skeleton::apply(const Timeline& timeline, float time) {
    const int target = timeline.target;
    if (timeline.channel == Channel::Attachment) {
        // An index can't be blended, so the key's value is taken as it is. Before the first key
        // the slot keeps the attachment it has.
        if (const Key* key = timeline.keyAt(time)) slots_[target].pose.attachment = static_cast<int>(key->value);
        return;
    }
    const float value = timeline.valueAt(time);
    // Values build on the set-up pose, not on the present one, so a later track replaces an
    // earlier one on the same channel: rotations of 10 and then 20 give set-up plus 20, not plus
    // 30. It is a lambda because a slot's index must not be used on the bones.
    const auto setup = [&] { return data_.bones[target].setup; };
    switch (timeline.channel) {
        case Channel::X: bones_[target].local.x = setup().x + value; break;
        case Channel::Y: bones_[target].local.y = setup().y + value; break;
        case Channel::Rotation: bones_[target].local.rotation = setup().rotation + value; break;
        case Channel::ScaleX: bones_[target].local.scaleX = setup().scaleX * value; break;
        case Channel::ScaleY: bones_[target].local.scaleY = setup().scaleY * value; break;
        case Channel::Alpha: bones_[target].local.alpha = value; break;
        case Channel::Red: slots_[target].pose.red = value; break;
        case Channel::Green: slots_[target].pose.green = value; break;
        case Channel::Blue: slots_[target].pose.blue = value; break;
        case Channel::Depth: slots_[target].pose.depth = value; break;
        case Channel::Attachment: break;
    }
}

void Skeleton::updateWorld() {
    // Stands in as the parent of root bones, which brings the skeleton's own scale into every
    // world transform.
    const Bone origin{.world = {.a = scale_.x, .d = scale_.y}};
    for (Bone& bone : bones_) {
        // The parent's world transform must be up to date by now, so the data has to list parents
        // before their children.
        const Bone& parent = bone.data->parent == kNone ? origin : bones_[bone.data->parent];
        const BonePose& local = bone.local;
        bone.world = parent.world * Transform::from({local.x, local.y}, local.rotation, {local.scaleX, local.scaleY});
        bone.worldAlpha = parent.worldAlpha * std::clamp(local.alpha, 0.0f, 1.0f);
    }
    // The index breaks ties, since the sort isn't stable: slots of equal depth stay in data order.
    // Depths 1, 0, 0 give the order 1, 2, 0.
    const auto rank = [](const Slot* slot) { return std::pair(slot->pose.depth, slot->index); };
    if (!std::ranges::is_sorted(drawOrder_, {}, rank)) std::ranges::sort(drawOrder_, {}, rank);
}

}  // namespace engine::skeleton
