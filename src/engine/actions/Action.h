#pragma once

#include <cstdint>
#include <limits>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

/// Durations are decimal and ticks are sixtieths, so an end counts as reached this much early.
constexpr double kTimeTolerance = 1e-4;

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Something that happens to a node over time. Actions.h makes the usual ones; to write a new one,
/// derive from `Tween`, `Instant` or `PathMove` through `Cloneable`.
class Action : public Ref {
public:
    /// A deep copy that has not started.
    virtual Action* clone() const = 0;

    /// In seconds; 0 for an instant, `kEndless` for one that never ends.
    double getDuration() const { return duration_; }

    /// Returns the action, for use inside an expression.
    Action* setTag(int tag);
    int getTag() const { return tag_; }

    Node* getTarget() const { return target_; }
    bool isRunning() const { return running_; }
    bool isDone() const { return done_; }

protected:
    explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}
    Action(const Action& other) : Ref(other), duration_(other.duration_), tag_(other.tag_) {}

    /// Called each time the action begins, with the target set.
    virtual void start() {}
    /// Brings the target to `time` seconds into the action. An ease may pass times outside the duration.
    virtual void seek(double time) = 0;

    // For actions that are made of others.
    void startChild(Action& child);
    static void seekChild(Action& child, double time) { child.seek(time); }
    /// Whether a callback has stopped the whole that this action is part of.
    bool wasStopped() const { return whole_ ? whole_->wasStopped() : !running_; }

private:
    friend class Node;

    void run(Node& target, std::uint64_t tick);
    void step(float seconds, std::uint64_t tick);
    void stop() { running_ = false; }
    std::uint64_t lastTick() const { return lastTick_; }

    double duration_;
    int tag_ = kNoTag;
    Node* target_ = nullptr;
    const Action* whole_ = nullptr;
    double elapsed_ = 0;
    std::uint64_t lastTick_ = 0;
    bool running_ = false;
    bool done_ = false;
};

/// Gives `Derived` its `clone()`, by way of its copy constructor.
template <class Derived, class Base>
class Cloneable : public Base {
public:
    Action* clone() const override { return make<Derived>(static_cast<const Derived&>(*this)); }

protected:
    template <class... Args>
    explicit Cloneable(Args... args) : Base(args...) {}
    Cloneable(const Cloneable&) = default;
};

/// An action that is told its progress, from 0 to 1 (or beyond, under an ease). With no duration it is told 1.
class Tween : public Action {
protected:
    using Action::Action;
    virtual void update(float progress) = 0;

private:
    void seek(double time) final { update(getDuration() > 0 ? static_cast<float>(time / getDuration()) : 1); }
};

/// An action that takes no time and fires once each time it is reached.
class Instant : public Action {
protected:
    Instant() : Action(0) {}
    virtual void fire() = 0;

private:
    void start() final { fired_ = false; }
    void seek(double) final;

    bool fired_ = false;
};

/// A move along a path. What other actions or code move the node meanwhile is added to it.
class PathMove : public Tween {
protected:
    using Tween::Tween;

    /// Called when the move begins, with where the node is.
    virtual void begin(Vec2 /*from*/) {}
    /// How far from that point the node is at this progress.
    virtual Vec2 offsetAt(float progress) const = 0;

private:
    void start() final;
    void update(float progress) final;

    Vec2 origin_;
    Vec2 lastSet_;
};

}  // namespace engine
