#include "server/WaitingConnections.h"

namespace server {

WaitingConnections::Ticket WaitingConnections::add(std::function<void()> cutOff) {
    const std::scoped_lock lock(mutex_);
    const Ticket ticket = next_++;
    const Clock::time_point now = Clock::now();
    waiting_.emplace(ticket, Waiting{now, std::move(cutOff)});
    byWait_.emplace(now, ticket);
    return ticket;
}

void WaitingConnections::restart(Ticket ticket) {
    const std::scoped_lock lock(mutex_);
    const auto found = waiting_.find(ticket);
    if (found == waiting_.end()) return;
    byWait_.erase({found->second.since, ticket});
    found->second.since = Clock::now();
    byWait_.emplace(found->second.since, ticket);
}

bool WaitingConnections::remove(Ticket ticket) {
    const std::scoped_lock lock(mutex_);
    const auto found = waiting_.find(ticket);
    if (found == waiting_.end()) return false;
    byWait_.erase({found->second.since, ticket});
    waiting_.erase(found);
    return true;
}

std::optional<WaitingConnections::Clock::time_point> WaitingConnections::cutOffLongestWaiting(Clock::duration grace) {
    std::function<void()> cutOff;
    {
        const std::scoped_lock lock(mutex_);
        if (byWait_.empty()) return std::nullopt;
        const auto [since, ticket] = *byWait_.begin();
        const Clock::time_point due = since + grace;
        if (Clock::now() < due) return due;
        const auto chosen = waiting_.find(ticket);
        cutOff = std::move(chosen->second.cutOff);
        waiting_.erase(chosen);
        byWait_.erase(byWait_.begin());
    }
    // Outside the lock, which the connection may be waiting for: once it has it, it finds that it was chosen.
    cutOff();
    return std::nullopt;
}

}  // namespace server
