#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/nodes/DrawableNode.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

class ConvexClip;

/// Plays and draws a skeleton, with its origin at the node's.
///
/// A tick only moves the tracks' clocks. The pose is worked out when the node is drawn or asked about a bone, so a
/// board full of idle skeletons costs next to nothing while nobody watches. Listeners are called from inside `update`.
class SkeletonNode : public DrawableNode {
public:
    using EntryListener = std::function<void(TrackEntry*)>;
    using EventListener = std::function<void(TrackEntry*, const Event*)>;

    explicit SkeletonNode(std::shared_ptr<SkeletonData> data);

    const SkeletonData& getData() const { return *data_; }
    AnimationState& getState() { return state_; }
    /// The skeleton in its present pose.
    Skeleton& getSkeleton();

    /// These give null, and change nothing, for a name that the skeleton lacks.
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track) const { return state_.current(track); }
    void clearTrack(int track) { state_.clearTrack(track); }

    /// False, and no change, for a name that the skeleton lacks.
    bool setSkin(std::string_view name) { return skeleton_.setSkin(name); }

    /// Applies to every track. It may be 0 or negative.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }
    /// Whether ticks move the tracks on.
    void setPlaying(bool playing) { playing_ = playing; }
    /// Moves the tracks on by hand.
    void advance(float seconds);
    /// All the scaled time that has passed for this node.
    double getElapsed() const { return elapsed_; }

    void setStartListener(EntryListener listener) { onStart_ = std::move(listener); }
    void setEndListener(EntryListener listener) { onEnd_ = std::move(listener); }
    void setCompleteListener(EntryListener listener) { onComplete_ = std::move(listener); }
    void setEventListener(EventListener listener) { onEvent_ = std::move(listener); }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    const std::shared_ptr<SkeletonData>& sharedData() const { return data_; }

    /// Passes the news on to the listeners.
    virtual void onAnimationStateEvent(TrackEntry& entry, TrackEvent type, const Event* event);

    /// While this holds, the hooks below are called on every traversal, drawn or not.
    virtual bool hasSlotHooks() const { return false; }
    /// The draw order has reached a slot that shows a clip.
    virtual void clipStart(const Slot& /*slot*/, const Attachment& /*clip*/) {}
    /// Any other slot has been drawn, or had nothing to draw.
    virtual void afterSlot(Renderer& /*renderer*/, const Transform& /*world*/, const Slot& /*slot*/) {}

private:
    void drawRegion(Renderer& renderer, const Transform& world, const Slot& slot, const Attachment& region,
                    ConvexClip* clip) const;

    std::shared_ptr<SkeletonData> data_;
    Skeleton skeleton_;
    AnimationState state_;
    float timeScale_ = 1;
    double elapsed_ = 0;
    bool playing_ = true;

    EntryListener onStart_;
    EntryListener onEnd_;
    EntryListener onComplete_;
    EventListener onEvent_;
};

}  // namespace engine::skeleton
