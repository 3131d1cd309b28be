#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/skeleton/Animation.h"

namespace engine::skeleton {

class Skeleton;

/// One play of an animation on a track. Whoever needs it after it has left the track keeps `shared_from_this()`.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    TrackEntry(const Animation& animation, int track, bool loop) : animation_(&animation), track_(track), loop_(loop) {}

    const Animation& animation() const { return *animation_; }
    int track() const { return track_; }
    float duration() const { return animation_->duration; }

    /// Where it is in the present cycle, from 0 to the duration.
    float time() const { return static_cast<float>(time_); }
    /// Jumps, firing no events. A finished entry plays again from there.
    void setTime(float time);

    bool loops() const { return loop_; }
    /// Turned off, the present cycle is the last.
    void setLoop(bool loop);

    float timeScale() const { return timeScale_; }
    /// Negative plays backwards.
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// True once a one-shot has completed; it then holds its last pose.
    bool isFinished() const { return finished_; }
    /// The entry that is queued behind this one, or null.
    TrackEntry* next() const { return next_.get(); }

    /// Told of this entry's completions, ahead of the node's listener.
    std::function<void(TrackEntry*)> onComplete;

private:
    friend class AnimationState;

    const Animation* animation_;
    int track_;
    bool loop_;
    bool finished_ = false;
    bool hasCompleted_ = false;
    bool hasMoved_ = false;
    bool replaced_ = false;
    float timeScale_ = 1;
    double time_ = 0;
    double delay_ = 0;
    std::shared_ptr<TrackEntry> next_;
};

enum class TrackEvent { Start, End, Complete, User };

/// The tracks of one skeleton: what plays, what is queued, and how far each has got. It only keeps time; a pose is
/// worked out from it when somebody needs one. The listener may change the tracks.
class AnimationState {
public:
    /// The event is null unless the type is `User`.
    using Listener = std::function<void(TrackEntry& entry, TrackEvent type, const Event* event)>;

    static constexpr int kMaxTracks = 64;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    /// Replaces what plays and is queued on the track. Null if there can be no such track.
    TrackEntry* setAnimation(int track, const Animation& animation, bool loop);
    /// Queues an animation. It starts `delay` seconds after the one before it has completed (a loop: its present
    /// cycle), and at once on an empty track.
    TrackEntry* addAnimation(int track, const Animation& animation, bool loop, float delay);
    /// Lets the queued entry start on the next update, and returns it; null if there is none.
    TrackEntry* skipToNext(int track);
    void clearTrack(int track);

    TrackEntry* current(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    /// Advances every track, then tells the listener what happened.
    void update(float seconds);
    /// Poses the skeleton: the set-up pose, then each track from the lowest up.
    void apply(Skeleton& skeleton) const;

private:
    struct Notice {
        std::shared_ptr<TrackEntry> entry;
        TrackEvent type;
        const Event* event;
    };

    void advance(TrackEntry& entry, double seconds);
    void noteEvents(TrackEntry& entry, double from, double to);
    void startNextWhenDue(std::shared_ptr<TrackEntry>& entry, double waited);
    void vacate(int track);
    void note(TrackEntry& entry, TrackEvent type, const Event* event = nullptr);
    void deliver();

    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Notice> notices_;
    Listener listener_;
    bool delivering_ = false;
};

}  // namespace engine::skeleton
