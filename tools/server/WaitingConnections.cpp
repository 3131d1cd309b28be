/*
 * Decides which waiting client loses its connection when others need the room. Entries come in
 * through add, are updated by moved and linger, and leave through either remove or cutOffSlowest.
 * Both erase under the same mutex, so for each ticket only one of them succeeds. cutOffSlowest
 * asks givesWayFrom when each entry qualifies and ranks those that do with isSlower.
 */
#include "server/WaitingConnections.h"

#include <algorithm>

namespace server {
namespace {

/// How soon to look again at a request that comes fast enough now, whose rate may fall at any moment, and while none
/// waits at all: a connection at work waits again once it writes its answer.
constexpr auto kLookAgain = std::chrono::milliseconds(100);

}  // namespace

WaitingConnections::Ticket WaitingConnections::add(Stage stage, std::function<void()> cutOff) {
    const std::scoped_lock lock(mutex_);
    const Ticket ticket = next_++;
    waiting_.try_emplace(ticket, stage, std::move(cutOff), Clock::now());
    return ticket;
}

void WaitingConnections::moved(Ticket ticket, std::size_t bytes) {
    // Zero bytes are no progress: recording them would renew lastMoved and let a stalled answer
    // hold on.
    if (bytes == 0) return;
    const std::scoped_lock lock(mutex_);
    const auto found = waiting_.find(ticket);
    if (found == waiting_.end()) return;
    const Clock::time_point now = Clock::now();
    found->second.rate.add(bytes, now);
    found->second.lastMoved = now;
}

void WaitingConnections::linger(Ticket ticket) {
    const std::scoped_lock lock(mutex_);
    const auto found = waiting_.find(ticket);
    if (found == waiting_.end()) return;
    found->second.stage = Stage::Lingering;
    // Restarted here, so that lingering connections with equal rates go in the order in which they
    // began to linger.
    found->second.since = Clock::now();
}

bool WaitingConnections::remove(Ticket ticket) {
    const std::scoped_lock lock(mutex_);
    return waiting_.erase(ticket) > 0;
}

std::optional<WaitingConnections::Clock::time_point> WaitingConnections::cutOffSlowest(std::size_t newcomers) {
    std::function<void()> cutOff;
    {
        const std::scoped_lock lock(mutex_);
        const Clock::time_point now = Clock::now();
        std::optional<Clock::time_point> lookAgain;
        auto slowest = waiting_.end();
        for (auto entry = waiting_.begin(); entry != waiting_.end(); ++entry) {
            const Clock::time_point from = givesWayFrom(entry->second, now, newcomers);
            // Entries not yet due only bring the next look forward: the earliest of their moments
            // is kept.
            if (from > now)
                lookAgain = std::min(from, lookAgain.value_or(from));
            else if (slowest == waiting_.end() || isSlower(entry->second, slowest->second, now))
                slowest = entry;
        }
        if (slowest == waiting_.end()) return lookAgain.value_or(now + kLookAgain);
        // Taken out before the erase, which destroys the entry and would destroy the callback with
        // it.
        cutOff = std::move(slowest->second.cutOff);
        waiting_.erase(slowest);
    }
    // Outside the lock, which the connection may be waiting for: once it has it, it finds that it was chosen.
    cutOff();
    return std::nullopt;
}

WaitingConnections::Clock::duration WaitingConnections::answerStallFor(std::size_t newcomers) const {
    if (newcomers <= patience_.calmQueue) return patience_.longestAnswerStall;
    const auto queue = static_cast<Clock::rep>(newcomers);
    const auto calm = static_cast<Clock::rep>(patience_.calmQueue);
    // Multiplied before divided, as calm / queue alone would be zero in whole numbers. With the
    // default patience, 256 newcomers give 250 * 128 / 256 = 125 ms; from 320 on, the floor of 100
    // ms holds.
    return std::max(patience_.longestAnswerStall * calm / queue, patience_.shortestAnswerStall);
}

WaitingConnections::Clock::time_point WaitingConnections::givesWayFrom(Waiting& waiting, Clock::time_point now,
                                                                       std::size_t newcomers) const {
    switch (waiting.stage) {
        case Stage::Request: {
            const Clock::time_point graceOver = waiting.since + patience_.grace;
            if (now < graceOver) return graceOver;
            // A rate falls with time alone, with no call to announce it, so a fast request gets a
            // moment to be measured again.
            return waiting.rate.bytesPerSecond(now) < patience_.leastBytesPerSecond ? now : now + kLookAgain;
        }
        case Stage::Answer: return waiting.lastMoved + answerStallFor(newcomers);
        case Stage::Lingering: return waiting.since;
    }
    return now;
}

bool WaitingConnections::isSlower(Waiting& one, Waiting& other, Clock::time_point now) {
    const bool oneLingers = one.stage == Stage::Lingering;
    if (oneLingers != (other.stage == Stage::Lingering)) return oneLingers;
    const double oneRate = one.rate.bytesPerSecond(now);
    const double otherRate = other.rate.bytesPerSecond(now);
    // Equal rates are common, as silent clients all stand at zero; the longest wait then decides.
    if (oneRate != otherRate) return oneRate < otherRate;
    return one.since < other.since;
}

}  // namespace server
