/*
 * Wraps a SkeletonAnimation in a node of its own, and guards the game against missing names and
 * against listeners that fire in the middle of an update. Calls that start an animation first look
 * the name up in the skeleton's data; an unknown one is reported and replaced by an empty
 * animation. Most listener setters pass the listener through deferred, which posts the call
 * instead of making it at once. The skeleton is both a child and a held reference, so skeleton_
 * stays valid for the life of this node.
 */
#include "component/animation/Spine.h"

#include "component/cache/AnimationCache.h"
#include "component/cache/SpineAnimationData.h"
#include "engine/base/MissingAssets.h"
#include "engine/base/Post.h"

namespace cc {
namespace {

// Shared by all spines. It lasts for the whole run, so a track can go on referring to it.
const engine::skeleton::Animation kNothingToShow;

}  // namespace

Spine* Spine::create(const std::string& name) {
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithFile(name);
    return skeleton ? engine::make<Spine>(*skeleton, name) : nullptr;
}

Spine* Spine::create(const AnimationID& id) {
    Spine* spine = create(animationFileOf(id.classId));
    if (spine) spine->setAnimation(0, id);
    return spine;
}

Spine::Spine(SkeletonAnimation& skeleton, std::string name) : skeleton_(&skeleton), fileName_(std::move(name)) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    addChild(&skeleton);
}

Spine* Spine::clone() const {
    // The skeleton refuses to be cloned if it loaded its own data, and then there is no clone here
    // either.
    SkeletonAnimation* skeleton = skeleton_->clone();
    return skeleton ? engine::make<Spine>(*skeleton, fileName_) : nullptr;
}

TrackEntry* Spine::setAnimation(int track, std::string_view name, bool loop) {
    if (findAnimation(name)) return skeleton_->setAnimation(track, name, loop);
    reportMissing(name);
    skeleton_->getState().setAnimation(track, kNothingToShow, false);
    // Null doesn't mean that the track was left alone: its former animation has just been
    // replaced.
    return nullptr;
}

TrackEntry* Spine::setAnimation(int track, const AnimationID& id, bool loop) {
    const auto data = AnimationCache::instance().getSpineAnimationDataBy(id.classId);
    // If the class has no data, an empty name goes to the overload above, which decides what
    // plays.
    return setAnimation(track, data ? data->getActionNameByIndex(id.actionId) : "", loop);
}

TrackEntry* Spine::setAnimation(int track, const AnimationID& id) {
    return setAnimation(track, id, id.playState == AniPlayState::Loop);
}

TrackEntry* Spine::addAnimation(int track, std::string_view name, bool loop, float delay) {
    if (findAnimation(name)) return skeleton_->addAnimation(track, name, loop, delay);
    reportMissing(name);
    skeleton_->getState().addAnimation(track, kNothingToShow, false, delay);
    return nullptr;
}

void Spine::reportMissing(std::string_view animation) const {
    engine::MissingAssets::instance().report(fileName_ + '/' + std::string(animation), "no such animation");
}

const engine::skeleton::Animation* Spine::findAnimation(std::string_view name) const {
    return skeleton_->getData().findAnimation(name);
}

float Spine::getAnimationDuration(std::string_view name) const {
    const auto* animation = findAnimation(name);
    return animation ? animation->duration : 0;
}

std::string Spine::getAnimationName(const TrackEntry* entry) const {
    if (!entry) entry = skeleton_->getCurrent(0);
    return entry ? entry->animation().name : "";
}

int Spine::getAnimationsCount() const {
    return static_cast<int>(skeleton_->getData().animations.size());
}

float Spine::getEventTime(const TrackEntry* entry, std::string_view eventName) const {
    const SkeletonEvent* event = skeleton_->findEvent(entry, eventName);
    // An event that isn't found and one at the very start both give 0; use findEvent on the
    // skeleton node to tell them apart.
    return event ? event->time : 0;
}

// The guard ties the listener to this node's life, and the returned function posts a copy of it
// each time it fires, since it may fire more than once. An empty listener stays empty, which is
// how the setters below take a listener away.
template <class... Args>
std::function<void(TrackEntry*, Args...)> Spine::deferred(std::function<void(TrackEntry*, Args...)> listener) const {
    if (!listener) return {};
    // The posted call holds the entry, which may have left its track by then. Events live as long as we do.
    return [call = liveness().guard(std::move(listener))](TrackEntry* entry, Args... args) {
        engine::post([call = call, held = entry->shared_from_this(), args...]() mutable { call(held.get(), args...); });
    };
}

void Spine::setCompleteListener(EntryListener onDeferred, EntryListener onImmediate) {
    EntryListener post = deferred(std::move(onDeferred));
    // Without an immediate listener no wrapper is needed, and an empty deferred one clears the
    // slot.
    if (!post || !onImmediate) return skeleton_->setCompleteListener(std::move(post));
    skeleton_->setCompleteListener([post, onImmediate](TrackEntry* entry) {
        onImmediate(entry);
        post(entry);
    });
}

void Spine::setTrackCompleteListener(TrackEntry* entry, EntryListener listener) {
    // Set on the entry itself, so it applies to this one entry and not to later ones on the track.
    if (entry) entry->onComplete = deferred(std::move(listener));
}

void Spine::setStartListener(EntryListener listener) {
    skeleton_->setStartListener(deferred(std::move(listener)));
}

void Spine::setEndListener(EntryListener listener) {
    skeleton_->setEndListener(deferred(std::move(listener)));
}

void Spine::setEventListener(EventListener listener) {
    skeleton_->setEventListener(deferred(std::move(listener)));
}

void Spine::setEventNameListener(EventNameListener listener) {
    // Clearing goes through the other setter, because both fill the same listener slot of the
    // skeleton.
    if (!listener) return setEventListener({});
    skeleton_->setEventListener(
        [listener](TrackEntry* entry, const SkeletonEvent* event) { listener(entry, event->name()); });
}

}  // namespace cc
