/*
 * Keeps the clocks and queues of a skeleton's tracks and turns their progress into notices.
 * update() moves each entry with advance(), which notes events and completions, then swaps in a
 * queued entry that is due. Notices pile up in notices_ and reach the listener from deliver(),
 * after the walk over the tracks, so a listener may change tracks without disturbing that walk.
 * apply() reads the clocks and changes none of them.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {
namespace {

/// Ticks don't add up to round times exactly; half a second must still be over after thirty of them.
constexpr double kSlack = 1e-5;
/// A leap in time reports no more cycles of a loop than this.
constexpr int kMaxCyclesPerUpdate = 8;
// As the far bound of a stretch it takes in an event that lies exactly on the end of a cycle,
// which the half-open test would leave out.
constexpr double kForever = std::numeric_limits<double>::infinity();

}  // namespace

void TrackEntry::setTime(float time) {
    time_ = std::clamp(time, 0.0f, duration());
    finished_ = false;
    // A queued entry now waits for a new completion.
    hasCompleted_ = false;
}

void TrackEntry::setLoop(bool loop) {
    loop_ = loop;
    if (!loop || !finished_) return;
    finished_ = false;
    // Goes from the end it reached to the opposite one: a forward play held at 2 of 2 seconds
    // resumes at 0, a backward one held at 0 resumes at 2.
    time_ = duration() - time_;
}

TrackEntry* AnimationState::setAnimation(int track, const Animation& animation, bool loop) {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    if (track >= trackCount()) tracks_.resize(track + 1);
    vacate(track);
    tracks_[track] = std::make_shared<TrackEntry>(animation, track, loop);
    note(*tracks_[track], TrackEvent::Start);
    deliver();
    // Looked up afresh, because the listener may have replaced or cleared the track during
    // deliver().
    return current(track);
}

TrackEntry* AnimationState::addAnimation(int track, const Animation& animation, bool loop, float delay) {
    TrackEntry* last = current(track);
    if (!last) return setAnimation(track, animation, loop);
    while (last->next_) last = last->next_.get();
    // Forgets the earlier cycles of a loop, so that the new entry waits for the present one to
    // complete. A finished one-shot stays complete, and the delay runs from the next update.
    last->hasCompleted_ = last->finished_;
    last->next_ = std::make_shared<TrackEntry>(animation, track, loop);
    last->next_->delay_ = std::max(delay, 0.0f);
    return last->next_.get();
}

TrackEntry* AnimationState::skipToNext(int track) {
    TrackEntry* entry = current(track);
    if (!entry || !entry->next_) return nullptr;
    entry->time_ = entry->timeScale_ < 0 ? 0 : entry->duration();
    // Without this, a backward entry put at 0 would look unstarted, and advance() would send it to
    // the end to play once more.
    entry->hasMoved_ = true;
    entry->next_->delay_ = 0;
    return entry->next_.get();
}

void AnimationState::clearTrack(int track) {
    vacate(track);
    deliver();
}

TrackEntry* AnimationState::current(int track) const {
    return track >= 0 && track < trackCount() ? tracks_[track].get() : nullptr;
}

void AnimationState::update(float seconds) {
    if (seconds == 0 || !std::isfinite(seconds)) return;
    for (auto& entry : tracks_) {
        if (!entry) continue;
        const bool wasComplete = entry->hasCompleted_;
        if (!entry->finished_) advance(*entry, static_cast<double>(seconds) * entry->timeScale_);
        // The delay starts to count on the update after the completion, in unscaled seconds. With
        // a delay of 0.5 and ticks of 0.25, the next entry starts two updates after the completing
        // one; with no delay it starts in the completing update itself.
        if (entry->next_ && entry->hasCompleted_) startNextWhenDue(entry, wasComplete ? std::abs(seconds) : 0);
    }
    if (!notices_.empty()) deliver();
}

void AnimationState::apply(Skeleton& skeleton) const {
    skeleton.setToSetupPose();
    for (const auto& entry : tracks_) {
        // The slack makes a key count as reached when the clock stops a hair short of it, which
        // shows at jumps and attachment changes.
        if (entry) skeleton.apply(entry->animation(), static_cast<float>(entry->time_ + kSlack));
    }
    skeleton.updateWorld();
}

void AnimationState::advance(TrackEntry& entry, double seconds) {
    if (seconds == 0) return;
    const double duration = entry.duration();
    const double direction = seconds > 0 ? 1 : -1;
    const double start = seconds > 0 ? 0 : duration;
    const double end = duration - start;
    // Backwards from the outset means from the end.
    if (!entry.hasMoved_ && entry.time_ == 0) entry.time_ = start;
    entry.hasMoved_ = true;

    double left = std::abs(seconds);
    // Each pass completes one cycle. A loop of 1 second at 0.8, moved by 0.5, spends 0.2 to
    // complete, restarts at 0 with 0.3 left, and ends at 0.3.
    for (int cycle = 1; left + kSlack >= std::abs(end - entry.time_); ++cycle) {
        left = std::max(left - std::abs(end - entry.time_), 0.0);
        noteEvents(entry, entry.time_, direction * kForever);
        note(entry, TrackEvent::Complete);
        entry.hasCompleted_ = true;
        entry.finished_ = !entry.loop_;
        entry.time_ = entry.finished_ ? end : start;
        // A loop of next to no length completes once per update; going on would spin through
        // cycles and divide by a zero duration below.
        if (entry.finished_ || duration <= 2 * kSlack || left <= kSlack) return;
        if (cycle == kMaxCyclesPerUpdate) {
            // Drops the whole cycles beyond the limit, with their notices, but keeps the position:
            // 20.5 seconds of a 1-second loop leave 12.5 after eight cycles, so it lands on 0.5.
            left = std::fmod(left, duration);
            break;
        }
    }
    const double from = entry.time_;
    entry.time_ += direction * left;
    noteEvents(entry, from, entry.time_);
}

/// An event that lies on `from` fires; one that lies on `to` waits for the next stretch.
void AnimationState::noteEvents(TrackEntry& entry, double from, double to) {
    const auto& events = entry.animation().events;
    if (from < to) {
        for (const Event& event : events) {
            if (event.time >= from && event.time < to) note(entry, TrackEvent::User, &event);
        }
        return;
    }
    // Walked from the back, so that events fire in the order in which backward play meets them.
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (event->time <= from && event->time > to) note(entry, TrackEvent::User, &*event);
    }
}

void AnimationState::startNextWhenDue(std::shared_ptr<TrackEntry>& entry, double waited) {
    entry->next_->delay_ -= waited;
    if (entry->next_->delay_ > kSlack) return;
    note(*entry, TrackEvent::End);
    // The End notice above already shares ownership of the old entry, which keeps it alive until
    // the listener has heard of it. The new entry first moves on the next update.
    entry = std::exchange(entry->next_, nullptr);
    note(*entry, TrackEvent::Start);
}

void AnimationState::vacate(int track) {
    TrackEntry* entry = current(track);
    if (!entry) return;
    // Makes deliver() drop completions of this entry that are still waiting; its Start, User and
    // End notices still go out.
    entry->replaced_ = true;
    entry->next_.reset();
    note(*entry, TrackEvent::End);
    tracks_[track].reset();
}

void AnimationState::note(TrackEntry& entry, TrackEvent type, const Event* event) {
    notices_.push_back({entry.shared_from_this(), type, event});
}

void AnimationState::deliver() {
    // A call from inside a listener leaves its notices to the outer loop, which keeps them in
    // order.
    if (delivering_) return;
    delivering_ = true;
    // The list grows while we walk it when a listener sets an animation.
    for (std::size_t i = 0; i < notices_.size(); ++i) {
        // Moved out before the call, since a listener that adds notices can make the vector
        // reallocate. The copy also holds the entry alive.
        const Notice notice = std::move(notices_[i]);
        const bool isStale = notice.entry->replaced_ && notice.type == TrackEvent::Complete;
        if (listener_ && !isStale) listener_(*notice.entry, notice.type, notice.event);
    }
    notices_.clear();
    delivering_ = false;
}

}  // namespace engine::skeleton
