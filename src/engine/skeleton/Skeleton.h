#pragma once

#include <span>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

struct Bone {
    const BoneData* data = nullptr;
    BonePose local;
    Transform world;  ///< To the skeleton's space.
    float worldAlpha = 1;

    Vec2 worldPosition() const { return {world.tx, world.ty}; }
    /// Never negative.
    Vec2 worldScale() const { return {length({world.a, world.b}), length({world.c, world.d})}; }
};

struct Slot {
    const SlotData* data = nullptr;
    const Bone* bone = nullptr;
    int index = 0;
    SlotPose pose;

    /// Its tint, with its bone's alpha.
    Rgba color() const;
};

/// One skeleton in one pose: its bones, its slots and its skin. The data must outlive it.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return data_; }

    /// Scales the whole skeleton about its origin; -1 mirrors it.
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }

    /// False, and no change, if there is no such skin.
    bool setSkin(std::string_view name);
    /// What an attachment name stands for in this skeleton now, or null.
    const Attachment* findAttachment(int attachment) const;
    const Attachment* attachmentOf(const Slot& slot) const { return findAttachment(slot.pose.attachment); }
    /// Gives the name a meaning in this skeleton alone, whatever its skin.
    void overrideAttachment(int attachment, Attachment replacement);

    std::span<const Bone> bones() const { return bones_; }
    std::span<const Slot> slots() const { return slots_; }
    std::span<const Slot* const> drawOrder() const { return drawOrder_; }
    const Bone* findBone(std::string_view name) const;
    const Slot* findSlot(std::string_view name) const;

    // Posing takes these three steps.
    void setToSetupPose();
    void apply(const Animation& animation, float time);
    void updateWorld();

private:
    void apply(const Timeline& timeline, float time);

    const SkeletonData& data_;
    const Skin* skin_;
    Skin overrides_;
    Vec2 scale_{1, 1};
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<const Slot*> drawOrder_;
};

}  // namespace engine::skeleton
