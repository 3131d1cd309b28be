#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace server {

/// The connections that have not sent a byte yet, in the order that they came. When the process has no descriptor left
/// for a newcomer, the one that has waited longest is cut off to make room: a client that connects and says nothing
/// then holds its descriptor only until others need it, however many such clients there are. Any thread may call.
class SilentConnections {
public:
    using Clock = std::chrono::steady_clock;
    using Ticket = std::uint64_t;

    /// A connection that has just been accepted, which `cutOff` ends; it may be called from any thread.
    Ticket add(std::function<void()> cutOff);
    /// Once its first byte has come, or it has ended. One that was cut off, or removed before, is no longer there.
    void remove(Ticket ticket);
    /// Cuts off the connection that has waited longest, if it has waited at least `least`. Otherwise, the moment at
    /// which it will have; nothing if one was cut off or none is waiting.
    std::optional<Clock::time_point> cutOffOldest(Clock::duration least);

private:
    struct Waiting {
        Clock::time_point since;
        std::function<void()> cutOff;
    };

    std::mutex mutex_;
    /// Tickets rise, so the first is the oldest.
    std::map<Ticket, Waiting> waiting_;
    Ticket next_ = 0;
};

}  // namespace server
