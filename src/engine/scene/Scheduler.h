#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

class Node;

/// Steps actions, per-tick updates and timers, in that order. Nodes reach it through their own methods.
///
/// A timer is keyed by a target, which can be any object, and a name; scheduling a key again renews it.
/// It fires at most once a tick and never in the tick that scheduled it. A target that is not a node
/// must unschedule its timers before it goes.
class Scheduler : public Service<Scheduler> {
public:
    static constexpr int kForever = -1;

    /// Repeats until unscheduled. The callback is given the seconds elapsed.
    void schedule(const void* target, std::string_view key, float interval, std::function<void(float)> callback);
    void scheduleOnce(const void* target, std::string_view key, float delay, std::function<void()> callback);
    void unschedule(const void* target, std::string_view key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, std::string_view key) const;

    /// How many ticks have begun.
    std::uint64_t currentTick() const { return tick_; }
    void beginTick() { ++tick_; }
    void step(float seconds);
    /// While paused, `step` does nothing: no action, update or timer moves on. Input and posted functions still do.
    void setPaused(bool paused) { paused_ = paused; }

private:
    friend class Node;

    struct Timing {
        float interval;
        int timesLeft;
        float wait;
    };

    struct Timer {
        const void* target;
        const Node* node;  ///< If set, the timer runs only while this node is active.
        std::string key;
        Timing timing;
        std::function<void(float)> callback;
        std::uint64_t scheduledInTick;
        double elapsed = 0;
        bool ended = false;
    };

    struct Update {
        Node* node;  ///< Null once unscheduled.
        int priority;
    };

    void addTimer(const void* target, const Node* node, std::string_view key, Timing timing,
                  std::function<void(float)> callback);
    Timer* findTimer(const void* target, std::string_view key) const;
    void listForActions(Node& node);
    void scheduleUpdate(Node& node, int priority);
    void unscheduleUpdate(Node& node);
    void forget(Node& node);

    void stepActions(float seconds);
    void stepUpdates(float seconds);
    void stepTimers(float seconds);
    void stepTimer(Timer& timer, float seconds);

    // Callbacks change these lists while we walk them, so entries are only marked, and swept after the walk.
    std::vector<Node*> actionNodes_;
    std::vector<Update> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    bool updatesAreSorted_ = true;
    bool paused_ = false;
    std::uint64_t tick_ = 0;
};

}  // namespace engine
