/*
 * Keeps one callback for each waiting connection, until remove() or cutOffOldest() erases its
 * entry under the mutex. Whichever comes first wins, so a callback runs once at most.
 */
#include "server/SilentConnections.h"

#include <utility>

namespace server {

SilentConnections::Ticket SilentConnections::add(std::function<void()> cutOff) {
    const std::scoped_lock lock(mutex_);
    const Ticket ticket = next_++;
    waiting_.emplace(ticket, Waiting{Clock::now(), std::move(cutOff)});
    return ticket;
}

void SilentConnections::remove(Ticket ticket) {
    const std::scoped_lock lock(mutex_);
    waiting_.erase(ticket);
}

std::optional<SilentConnections::Clock::time_point> SilentConnections::cutOffOldest(Clock::duration least) {
    std::function<void()> cutOff;
    {
        const std::scoped_lock lock(mutex_);
        if (waiting_.empty()) return std::nullopt;
        const auto oldest = waiting_.begin();
        const Clock::time_point due = oldest->second.since + least;
        // With `least` at 5 s and the oldest added 3 s ago, this gives a moment 2 s ahead and cuts
        // nothing off.
        if (Clock::now() < due) return due;
        // Moved out first, as the erase destroys the entry and its callback with it.
        cutOff = std::move(oldest->second.cutOff);
        waiting_.erase(oldest);
    }
    // Outside the lock: the connection may remove itself meanwhile, and removing what is gone does nothing.
    cutOff();
    return std::nullopt;
}

}  // namespace server
