#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/skeleton/Animation.h"

namespace engine::skeleton {

/// The index of no bone, slot or attachment.
constexpr int kNone = -1;

/// A bone's place relative to its parent. Rotation is clockwise, in degrees.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;  ///< Inherited by the bones that hang from this one.
};

struct BoneData {
    std::string name;
    int parent = kNone;  ///< Always an earlier bone.
    BonePose setup;
};

struct SlotPose {
    float red = 1;
    float green = 1;
    float blue = 1;
    float depth = 0;
    int attachment = kNone;  ///< An index into `SkeletonData::attachmentNames`.
};

struct SlotData {
    std::string name;
    int bone = 0;
    bool additive = false;
    SlotPose setup;
};

/// What a slot shows.
struct Attachment {
    enum class Kind { Region, Clip, BoundingBox };

    /// The picture, stretched over an area of the bone's space.
    static Attachment showing(const SpriteFrame& picture, const Rect& area);

    Kind kind = Kind::Region;
    std::vector<Vec2> corners;  ///< Of a clip, which is convex, or a bounding box; in the bone's space.
    int clipEnd = kNone;        ///< The first slot that a clip leaves alone.
    RefPtr<Texture> texture;
    Quad quad;
};

/// Slots and timelines name an attachment; the skin says what the name stands for.
struct AttachmentName {
    int slot = 0;
    std::string name;
};

struct Skin {
    std::string name;
    std::vector<std::optional<Attachment>> attachments;  ///< By attachment name; may stop short.

    const Attachment* find(int attachment) const;
};

/// All that the skeletons of one file share. Events point into it, so it stays where it was made.
struct SkeletonData {
    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  ///< In draw order.
    std::vector<AttachmentName> attachmentNames;
    std::vector<Skin> skins;  ///< The default comes first.
    std::vector<EventData> events;
    std::deque<Animation> animations;  ///< More may be added while some are playing.

    // Indices, or kNone.
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    int findAttachment(int slot, std::string_view name) const;

    const Skin* findSkin(std::string_view name) const;
    const EventData* findEvent(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
    Animation* findAnimation(std::string_view name);
};

}  // namespace engine::skeleton
