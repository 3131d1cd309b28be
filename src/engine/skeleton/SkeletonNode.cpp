/*
 * Plays animations on a skeleton and draws its slots in draw order. Time goes from `update`
 * through `advance` into the animation state, and `getSkeleton` applies that state to the bones
 * and slots, so drawing fetches the skeleton through it first. Events travel the other way: the
 * state calls the listener set in the constructor, which hands them to the entry's and the node's
 * own listeners.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/skeleton/ConvexClip.h"

namespace engine::skeleton {
namespace {

/// Takes the listener by value, since it may replace itself.
template <class Listener, class... Args>
void tell(Listener listener, Args... args) {
    if (listener) listener(args...);
}

}  // namespace

// `data` must not be null. It has been moved from by the time the skeleton is built, hence
// `*data_`, which must be declared before `skeleton_`.
SkeletonNode::SkeletonNode(std::shared_ptr<SkeletonData> data) : data_(std::move(data)), skeleton_(*data_) {
    state_.setListener(
        [this](TrackEntry& entry, TrackEvent type, const Event* event) { onAnimationStateEvent(entry, type, event); });
}

Skeleton& SkeletonNode::getSkeleton() {
    state_.apply(skeleton_);
    return skeleton_;
}

TrackEntry* SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = data_->findAnimation(name);
    return animation ? state_.setAnimation(track, *animation, loop) : nullptr;
}

TrackEntry* SkeletonNode::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = data_->findAnimation(name);
    return animation ? state_.addAnimation(track, *animation, loop, delay) : nullptr;
}

void SkeletonNode::advance(float seconds) {
    // A listener called from `state_.update` may drop the last reference to this node; this one
    // keeps the members alive until the call returns.
    const RefPtr keepAlive = this;
    elapsed_ += seconds * timeScale_;
    state_.update(seconds * timeScale_);
}

void SkeletonNode::onEnter() {
    scheduleUpdate();
    DrawableNode::onEnter();
}

void SkeletonNode::update(float seconds) {
    if (playing_) advance(seconds);
}

void SkeletonNode::onAnimationStateEvent(TrackEntry& entry, TrackEvent type, const Event* event) {
    switch (type) {
        case TrackEvent::Start: return tell(onStart_, &entry);
        case TrackEvent::End: return tell(onEnd_, &entry);
        case TrackEvent::User: return tell(onEvent_, &entry, event);
        case TrackEvent::Complete: tell(entry.onComplete, &entry); return tell(onComplete_, &entry);
    }
}

void SkeletonNode::draw(Renderer& renderer, const Transform& world) {
    const bool hooked = hasSlotHooks();
    // With hooks the traversal goes on even when nothing will show, because they must still be
    // called; `drawRegion` then does its own check.
    if (!hooked && !renderer.shows(getDisplayedColor())) return;

    std::optional<ConvexClip> clip;
    int clipEnd = kNone;
    for (const Slot* slot : getSkeleton().drawOrder()) {
        // Checked before the slot is drawn, so the end slot is already whole. With `kNone` the
        // clip lasts for the rest of the draw order.
        if (slot->index == clipEnd) clip.reset();
        const Attachment* attachment = skeleton_.attachmentOf(*slot);
        if (attachment && attachment->kind == Attachment::Kind::Clip) {
            if (renderer.isDrawing()) clip.emplace(attachment->corners, slot->bone->world);
            clipEnd = attachment->clipEnd;
            if (hooked) clipStart(*slot, *attachment);
            continue;
        }
        if (attachment && attachment->kind == Attachment::Kind::Region) {
            drawRegion(renderer, world, *slot, *attachment, clip ? &*clip : nullptr);
        }
        if (hooked) afterSlot(renderer, world, *slot);
    }
}

void SkeletonNode::drawRegion(Renderer& renderer, const Transform& world, const Slot& slot, const Attachment& region,
                              ConvexClip* clip) const {
    Rgba color = modulated(slot.color(), getDisplayedColor());
    if (!renderer.shows(color)) return;
    // This must come before alpha is cleared, or the colour would be multiplied by 0. Red 1 at
    // alpha 0.5 becomes 0.5, which is then added in full.
    color = color.premultiplied();
    // A premultiplied colour with no alpha covers nothing and only adds light, so it needs no draw call of its own.
    if (slot.data->additive && getBlendFunc() == kBlendPremultiplied) color.a = 0;

    Quad quad = region.quad;
    quad.setColor(color);
    if (clip) {
        // The cut has already applied the bone's transform, so only the node's is left to apply.
        renderer.drawConvexPolygon(materialWith(region.texture), clip->cut(quad, slot.bone->world), world);
    } else {
        renderer.drawQuad(materialWith(region.texture), quad, world * slot.bone->world);
    }
}

}  // namespace engine::skeleton
