// The queue of a TileSprite's steps.

#include "component/animation/Spine.h"
#include "engine/actions/Actions.h"
#include "tiles/TileSprite.h"

// The given state replaces whatever `step` held. Merging is tried only if a step is queued
// already, and a merged step gets no place of its own.
void TileSprite::addAnimation(State state, Animation step) {
    step.state = state;
    if (!animations_.empty() && mergeAnimation(step)) return;

    animations_.push_back(std::move(step));
    // A size of one means that nothing was playing. Otherwise the step waits until the loop in
    // `playAnimation` reaches it.
    if (animations_.size() == 1) playAnimation();
}

// Plays the first step `times` times, then pops it. With `times` 2 the count goes to 1 and to 0,
// one play each, and the next pass finds 0 and pops. A step queued with 0 is popped unplayed, but
// its callbacks still run.
void TileSprite::playAnimation() {
    // A callback may queue a step, and so start it before we get to it.
    while (!isPlaying_ && !animations_.empty()) {
        // Callbacks may append while this reference is in use: `push_back` on a deque leaves
        // references to its elements valid.
        Animation& step = animations_.front();
        if (step.times <= 0) {
            popAnimation();
            continue;
        }
        --step.times;
        isPlaying_ = true;
        // The kind may call its continuation before it returns, in which case the queue has moved on already.
        const Done endPlay = continuation();
        if (playStep(step) == Step::Over) endPlay();
    }
}

// The step leaves the queue before its callbacks run, so they may find the tile idle, and a step
// they queue can start at once.
void TileSprite::popAnimation() {
    const Animation finished = std::move(animations_.front());
    animations_.pop_front();
    currentState_ = finished.state;

    if (animations_.empty()) {
        // Cleared before the idle loop starts, or a listener left by the step would fire each time
        // the loop completes.
        if (spine_) spine_->setCompleteListener({});
        standAnimation();
        if (removeWhenDone_ && removeStates_.contains(finished.state)) removeFromParent();
    }
    finished();
    currentState_ = State::None;
}

// Needs two entries, because the first is already playing and must not change under its play.
bool TileSprite::mergeIntoWaiting(State state, const Animation& step) {
    const bool merges = animations_.size() > 1 && step.state == state && animations_.back().state == state;
    if (merges) animations_.back().merge(step);
    return merges;
}

// Revoking makes continuations of the dropped play do nothing when they arrive late. No other step
// is started here.
void TileSprite::dropAnimation() {
    animations_.pop_front();
    play_.revoke();
    isPlaying_ = false;
}

TileSprite::Done TileSprite::resumeWith(std::function<Step()> next) {
    return play_.guard([this, next = std::move(next)] {
        // Taken before `next` runs, since `next` may itself end this play. The expired token then
        // stops the queue from being moved on twice.
        const engine::Liveness::Token samePlay = play_.token();
        if (next() == Step::Playing || samePlay.expired()) return;
        play_.revoke();
        isPlaying_ = false;
        playAnimation();
    });
}

TileSprite::Done TileSprite::continuation(Done then) {
    return resumeWith([then = std::move(then)] {
        if (then) then();
        return Step::Over;
    });
}

// `next` decides whether the step goes on: it may start another animation and return `Playing`.
// Without an entry to wait for, it runs now and its result becomes this call's.
TileSprite::Step TileSprite::playOnceBefore(std::string_view animation, std::function<Step()> next, int track) {
    cc::TrackEntry* entry = spine_ ? spine_->setAnimation(track, animation, false) : nullptr;
    if (!entry) return next();
    spine_->setTrackCompleteListener(entry, [resume = resumeWith(std::move(next))](cc::TrackEntry*) { resume(); });
    return Step::Playing;
}

TileSprite::Step TileSprite::playOnce(std::string_view animation, Done then, int track) {
    const auto finish = [then = std::move(then)] {
        if (then) then();
        return Step::Over;
    };
    return playOnceBefore(animation, finish, track);
}

TileSprite::Step TileSprite::playAction(engine::Action* action, Done then) {
    runAction(engine::act::sequence({action, engine::act::call(continuation(std::move(then)))}));
    return Step::Playing;
}

TileSprite::Step TileSprite::delayPlayAnimation(float delay, Done then) {
    scheduleOnce("TileSprite::delayPlayAnimation", delay, continuation(std::move(then)));
    return Step::Playing;
}
