/*
 * Builds actions out of other actions and plays them by handing each child its own local time.
 * start() resets the bookkeeping, and seek() turns the composite's time into a child's; where one
 * child or round gives way to the next, both are handled in the same call, so a long tick loses no
 * time. Progress is kept between seeks, so they have to follow a start(). Sequence and Spawn leave
 * their last or longest children open to times past the end, which Eased can ask for.
 */
#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

/// Owns a part of a composite action; copying it clones the part.
class Child {
public:
    explicit Child(Action* action) : action_(action) {}
    Child(const Child& other) : action_(other.action_->clone()) {}
    // The copy constructor suppresses the implicit move; without this line, moving a Child would
    // clone its action.
    Child(Child&&) = default;

    Action& operator*() const { return *action_; }
    double duration() const { return action_->getDuration(); }

private:
    RefPtr<Action> action_;
};

std::vector<Child> childrenOf(const std::vector<Action*>& actions) {
    std::vector<Child> children;
    for (Action* action : actions) {
        if (action) children.emplace_back(action);
    }
    return children;
}

// A tiny shortfall counts as arrival, so rounding in summed times can't put an end off to the next
// tick.
bool hasReached(double time, double end) {
    return time + kTimeTolerance >= end;
}

class Sequence : public Cloneable<Sequence, Action> {
public:
    // The base is initialised before steps_, so totalOf reads the steps before they are moved
    // away.
    explicit Sequence(std::vector<Child> steps) : Cloneable(totalOf(steps)), steps_(std::move(steps)) {}

private:
    static double totalOf(const std::vector<Child>& steps) {
        double total = 0;
        for (const Child& step : steps) total += step.duration();
        return total;
    }

    void start() override {
        current_ = 0;
        currentBegan_ = 0;
        if (!steps_.empty()) startChild(*steps_.front());
    }

    void seek(double time) override {
        while (current_ < steps_.size()) {
            const Child& step = steps_[current_];
            // After a stop, steps that take no time still run, up to the first one that does.
            if (step.duration() > 0 && wasStopped()) return;

            const double local = time - currentBegan_;
            const bool isOver = hasReached(local, step.duration());
            if (current_ + 1 == steps_.size()) {
                // The last step stays current, so that an ease can carry it past its end and back.
                seekChild(*step, isOver ? std::max(local, step.duration()) : local);
                return;
            }
            seekChild(*step, isOver ? step.duration() : local);
            if (!isOver) return;
            // Adding the duration, not taking `time`, carries the rest of the tick over: with
            // steps of 1 and 2 seconds, a seek to 1.5 ends the first at 1 and puts the second at
            // 0.5.
            currentBegan_ += step.duration();
            startChild(*steps_[++current_]);
        }
    }

    std::vector<Child> steps_;
    std::size_t current_ = 0;
    double currentBegan_ = 0;
};

class Spawn : public Cloneable<Spawn, Action> {
public:
    explicit Spawn(std::vector<Child> parts) : Cloneable(longestOf(parts)), parts_(std::move(parts)) {}

private:
    static double longestOf(const std::vector<Child>& parts) {
        double longest = 0;
        for (const Child& part : parts) longest = std::max(longest, part.duration());
        return longest;
    }

    void start() override {
        finished_.assign(parts_.size(), false);
        for (const Child& part : parts_) startChild(*part);
    }

    void seek(double time) override {
        for (std::size_t index = 0; index < parts_.size(); ++index) {
            const Child& part = parts_[index];
            if (finished_[index] || (part.duration() > 0 && wasStopped())) continue;
            // Parts as long as the whole are never marked, so they can go past the end and back.
            // With parts of 1 and 3 seconds, a seek to 1.2 leaves the first at 1 for good and puts
            // the second at 1.2.
            finished_[index] = part.duration() < getDuration() && hasReached(time, part.duration());
            seekChild(*part, finished_[index] ? part.duration() : time);
        }
    }

    std::vector<Child> parts_;
    std::vector<bool> finished_;
};

class Repeat : public Cloneable<Repeat, Action> {
public:
    // No rounds is a case of its own, because zero times an infinite duration would be NaN.
    Repeat(Action* action, unsigned times)
        : Cloneable(times == 0 ? 0 : action->getDuration() * times), action_(action), times_(times) {}

private:
    void start() override {
        completed_ = 0;
        if (times_ > 0) startChild(*action_);
    }

    void seek(double time) override {
        while (completed_ < times_) {
            const double local = completed_ == 0 ? time : time - completed_ * action_.duration();
            const bool isOver = hasReached(local, action_.duration());
            seekChild(*action_, isOver ? action_.duration() : local);
            // A 1 second action repeated 3 times and sought to 2.5 ends two rounds and puts the
            // third at 0.5. Once the count equals times_, further seeks do nothing.
            if (!isOver || ++completed_ == times_ || wasStopped()) return;
            startChild(*action_);
        }
    }

    Child action_;
    unsigned times_;
    unsigned completed_ = 0;
};

class RepeatForever : public Cloneable<RepeatForever, Action> {
public:
    explicit RepeatForever(Action* action) : Cloneable(kEndless), action_(action) {}

private:
    void start() override {
        roundBegan_ = 0;
        startChild(*action_);
    }

    void seek(double time) override {
        while (hasReached(time - roundBegan_, action_.duration())) {
            seekChild(*action_, action_.duration());
            if (wasStopped()) return;
            roundBegan_ += action_.duration();
            startChild(*action_);
            // A round that takes no time runs once a tick.
            if (action_.duration() <= kTimeTolerance) return;
        }
        // The tolerance can end a round slightly early, which leaves roundBegan_ just past `time`;
        // the new round then begins at 0, not below it.
        seekChild(*action_, std::max(0.0, time - roundBegan_));
    }

    Child action_;
    double roundBegan_ = 0;
};

class Eased : public Cloneable<Eased, Action> {
public:
    Eased(Ease ease, Action* action, std::optional<float> parameter)
        : Cloneable(action->getDuration()), action_(action), ease_(ease), parameter_(parameter) {}

private:
    void start() override { startChild(*action_); }

    void seek(double time) override {
        const double duration = getDuration();
        // A zero duration can't be divided by, and an endless one gives no progress to ease, so
        // both pass time on unchanged. With 2 seconds and QuadIn, time 1 is progress 0.5, eased to
        // 0.25, and the child is put at 0.5.
        if (duration > 0 && duration != kEndless) {
            time = duration * applyEase(ease_, static_cast<float>(time / duration), parameter_);
        }
        seekChild(*action_, time);
    }

    Child action_;
    Ease ease_;
    std::optional<float> parameter_;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(childrenOf(steps));
}

Action* spawn(const std::vector<Action*>& parts) {
    return make<Spawn>(childrenOf(parts));
}

Action* repeat(Action* action, unsigned times) {
    return action ? make<Repeat>(action, times) : nullptr;
}

Action* repeatForever(Action* action) {
    return action ? make<RepeatForever>(action) : nullptr;
}

Action* ease(Ease ease, Action* action, std::optional<float> parameter) {
    return action ? make<Eased>(ease, action, parameter) : nullptr;
}

}  // namespace engine::act
