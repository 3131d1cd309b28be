/*
 * Steps three lists in turn: nodes with actions, nodes with updates, then timers. Each walk goes
 * by index up to a count taken beforehand, so callbacks may append to the lists, and new entries
 * wait for that list's next walk. The listed flags in Node mirror the first two lists, and a dying
 * node has its entries cancelled through forget before its pointer goes stale.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

void Scheduler::schedule(const void* target, std::string_view key, float interval,
                         std::function<void(float)> callback) {
    addTimer(target, nullptr, key, {interval, kForever, interval}, std::move(callback));
}

void Scheduler::scheduleOnce(const void* target, std::string_view key, float delay, std::function<void()> callback) {
    addTimer(target, nullptr, key, {0, 1, delay}, [callback = std::move(callback)](float) { callback(); });
}

void Scheduler::addTimer(const void* target, const Node* node, std::string_view key, Timing timing,
                         std::function<void(float)> callback) {
    // Cancelling comes first, so a call with no times left or an empty callback still ends the old
    // timer under this key.
    unschedule(target, key);
    if (timing.timesLeft == 0 || !callback) return;
    // Allocated one by one, timers keep their address when a callback adds another and the vector
    // grows; stepTimer holds a reference across the call.
    timers_.push_back(
        std::make_unique<Timer>(Timer{target, node, std::string(key), timing, std::move(callback), tick_}));
}

Scheduler::Timer* Scheduler::findTimer(const void* target, std::string_view key) const {
    for (const auto& timer : timers_) {
        if (!timer->ended && timer->target == target && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    if (Timer* timer = findTimer(target, key)) timer->ended = true;
}

void Scheduler::unscheduleAll(const void* target) {
    for (const auto& timer : timers_) {
        if (timer->target == target) timer->ended = true;
    }
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::listForActions(Node& node) {
    if (!std::exchange(node.listedForActions_, true)) actionNodes_.push_back(&node);
}

void Scheduler::scheduleUpdate(Node& node, int priority) {
    const auto isSame = [&](const Update& update) { return update.node == &node && update.priority == priority; };
    // With the same priority the entry keeps its place. With a new one the old entry is nulled and
    // another appended.
    if (node.listedForUpdate_ && std::any_of(updates_.begin(), updates_.end(), isSame)) return;

    unscheduleUpdate(node);
    node.listedForUpdate_ = true;
    if (!updates_.empty() && priority < updates_.back().priority) updatesAreSorted_ = false;
    updates_.push_back({&node, priority});
}

void Scheduler::unscheduleUpdate(Node& node) {
    if (!std::exchange(node.listedForUpdate_, false)) return;
    for (Update& update : updates_) {
        if (update.node == &node) update.node = nullptr;
    }
}

void Scheduler::forget(Node& node) {
    unscheduleUpdate(node);
    if (node.mayHaveTimers_) unscheduleAll(&node);
    if (node.listedForActions_)
        std::replace(actionNodes_.begin(), actionNodes_.end(), &node, static_cast<Node*>(nullptr));
}

void Scheduler::step(float seconds) {
    if (paused_) return;
    stepActions(seconds);
    stepUpdates(seconds);
    stepTimers(seconds);
}

void Scheduler::stepActions(float seconds) {
    for (std::size_t index = 0, count = actionNodes_.size(); index < count; ++index) {
        if (Node* node = actionNodes_[index]) node->stepActions(seconds, tick_);
    }
    std::erase_if(actionNodes_, [](Node* node) {
        // Clearing the flag lets the next runAction list the node again.
        if (node && node->actions_.empty()) node->listedForActions_ = false;
        return !node || !node->listedForActions_;
    });
}

void Scheduler::stepUpdates(float seconds) {
    std::erase_if(updates_, [](const Update& update) { return !update.node; });
    if (!std::exchange(updatesAreSorted_, true)) {
        std::stable_sort(updates_.begin(), updates_.end(),
                         [](const Update& a, const Update& b) { return a.priority < b.priority; });
    }
    for (std::size_t index = 0, count = updates_.size(); index < count; ++index) {
        // Read afresh at its index, since an earlier update may have nulled the entry or made the
        // vector reallocate.
        Node* node = updates_[index].node;
        if (node && node->isActive()) node->update(seconds);
    }
}

void Scheduler::stepTimers(float seconds) {
    for (std::size_t index = 0, count = timers_.size(); index < count; ++index) stepTimer(*timers_[index], seconds);

    // A callback may hold the last reference to a node, whose destructor comes back to us: destroy them afterwards.
    std::vector<std::unique_ptr<Timer>> ended;
    for (auto& timer : timers_) {
        if (timer->ended) ended.push_back(std::move(timer));
    }
    std::erase(timers_, nullptr);
}

void Scheduler::stepTimer(Timer& timer, float seconds) {
    if (timer.ended || timer.scheduledInTick == tick_ || (timer.node && !timer.node->isActive())) return;
    timer.elapsed += seconds;
    // The tolerance keeps rounding in the sum from delaying a wait of whole ticks by one more
    // tick.
    if (timer.elapsed + kTimeTolerance < timer.timing.wait) return;

    // The wait begins as the delay and becomes the interval: delay 0.5 and interval 1 with 3 times
    // fires after about 0.5, 1.5 and 2.5 seconds.
    timer.timing.wait = timer.timing.interval;
    // kForever is negative and is not counted down. A last firing is marked ended before the call,
    // so the callback finds its key free to schedule again.
    if (timer.timing.timesLeft > 0 && --timer.timing.timesLeft == 0) timer.ended = true;
    timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0)));
}

}  // namespace engine
