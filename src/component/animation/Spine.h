#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "component/animation/AnimationID.h"
#include "component/animation/SkeletonAnimation.h"

namespace cc {

/// A skeletal animation as the game uses it: pieces, blockers, banners, dialogs.
///
///     auto* snail = Spine::create("snail");
///     snail->setAnimation(0, "dead", false);
///     snail->setCompleteListener([snail](TrackEntry*) { snail->removeFromParent(); });
///
/// Listeners run at the start of the next tick, and only if the node still exists then, so they may do anything to it.
/// What is seldom needed (skins, events and bones by name; editing timelines and pictures) is on `getSkeletonNode()`.
class Spine : public engine::Node {
public:
    using EntryListener = SkeletonAnimation::EntryListener;
    using EventListener = SkeletonAnimation::EventListener;
    using EventNameListener = std::function<void(TrackEntry*, const std::string& name)>;

    /// These give null if the skeleton can't be loaded. The second starts the id's animation on track 0.
    static Spine* create(const std::string& name);
    static Spine* create(const AnimationID& id);

    Spine(SkeletonAnimation& skeleton, std::string name);

    /// The same skeleton in its set-up pose, with no tracks or listeners.
    Spine* clone() const;
    SkeletonAnimation& getSkeletonNode() const { return *skeleton_; }

    // Tracks. A name that the skeleton lacks is reported and gives null. An empty one-shot plays in its place, so that
    // whoever waits for the completion is not left waiting.

    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    TrackEntry* setAnimation(int track, const AnimationID& id, bool loop);
    TrackEntry* setAnimation(int track, const AnimationID& id);
    /// Starts `delay` seconds after the animation before it has completed.
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Makes the present cycle the last.
    void breakTrack(int track) { skeleton_->breakTrack(track); }
    void clearTrack(int track) { skeleton_->clearTrack(track); }
    TrackEntry* reverseAnimation(int track) { return skeleton_->reverseAnimation(track); }
    TrackEntry* nextAnimation(int track) { return skeleton_->nextAnimation(track); }

    void setTimeScale(float scale) { skeleton_->setTimeScale(scale); }
    float getTimeScale() const { return skeleton_->getTimeScale(); }
    void pauseAnimation() { skeleton_->setPlaying(false); }
    void resumeAnimation() { skeleton_->setPlaying(true); }

    const engine::skeleton::Animation* findAnimation(std::string_view name) const;
    /// 0 for a name that the skeleton lacks, and for null.
    float getAnimationDuration(std::string_view name) const;
    float getAnimationDuration(const TrackEntry* entry) const { return entry ? entry->duration() : 0; }
    /// Null stands for what plays on track 0.
    std::string getAnimationName(const TrackEntry* entry = nullptr) const;
    int getAnimationsCount() const;
    float getEventTime(const TrackEntry* entry, std::string_view eventName) const;

    // Listeners. An empty one takes the present one away.

    /// `onImmediate` runs inside the skeleton's update, and only if there is an `onDeferred`.
    void setCompleteListener(EntryListener onDeferred, EntryListener onImmediate = {});
    void setTrackCompleteListener(TrackEntry* entry, EntryListener listener);
    void setStartListener(EntryListener listener);
    void setEndListener(EntryListener listener);
    /// These two replace each other. The second runs inside the skeleton's update.
    void setEventListener(EventListener listener);
    void setEventNameListener(EventNameListener listener);

    // Look.

    bool setSkin(std::string_view name) { return skeleton_->setSkin(name); }
    engine::skeleton::Skeleton& getSkeleton() { return skeleton_->getSkeleton(); }
    void setSkeletonFlipX(bool flipped) { getSkeleton().setScaleX(flipped ? -1 : 1); }
    void setSkeletonFlipY(bool flipped) { getSkeleton().setScaleY(flipped ? -1 : 1); }
    float getSkeletonFlipX() { return getSkeleton().getScaleX(); }

    // Nodes that follow a slot and draw at its depth; see SkeletonAnimation.

    bool addSlotChild(std::string_view slot, Node* node) { return skeleton_->addSlotChild(slot, node); }
    Node* getSlotChild(std::string_view slot) const { return skeleton_->getSlotChild(slot); }
    std::vector<engine::RefPtr<Node>> getSlotChildren(std::string_view slot) const {
        return skeleton_->getSlotChildren(slot);
    }
    /// Takes the first child off the slot. Like any removed node, it lives to the end of the tick.
    Node* shiftSlotChild(std::string_view slot, Cleanup cleanup) { return skeleton_->shiftSlotChild(slot, cleanup); }
    void removeSlotChild(std::string_view slot, Cleanup cleanup) { shiftSlotChild(slot, cleanup); }
    void removeSlotAllChildren(std::string_view slot, Cleanup cleanup) {
        skeleton_->removeSlotAllChildren(slot, cleanup);
    }
    Node* getSlotNode(std::string_view slot) { return skeleton_->getSlotNode(slot); }
    Node* findSlotNode(std::string_view slot) const { return skeleton_->findSlotNode(slot); }
    engine::Vec2 getSlotPosition(std::string_view slot) { return skeleton_->getSlotPosition(slot); }
    engine::Vec2 getBonePosition(std::string_view bone) { return skeleton_->getBonePosition(bone); }

private:
    void reportMissing(std::string_view animation) const;
    template <class... Args>
    std::function<void(TrackEntry*, Args...)> deferred(std::function<void(TrackEntry*, Args...)> listener) const;

    engine::RefPtr<SkeletonAnimation> skeleton_;
    std::string fileName_;
};

}  // namespace cc
