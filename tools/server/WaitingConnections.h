#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

namespace server {

/// The connections that wait for their client: those whose head is not whole yet, and those whose body is not. When
/// the process has no descriptor left for a newcomer, the one that has waited longest is cut off to make room, whatever
/// it has sent: a head is counted from the connection's start, a body from the last bytes of it that came. A client
/// that connects and says nothing, or sends a byte now and then, holds its descriptor only until others need it,
/// however many such clients there are. One whose request is whole is not here, and is never cut off. Any thread may
/// call.
class WaitingConnections {
public:
    using Clock = std::chrono::steady_clock;
    using Ticket = std::uint64_t;

    /// A connection that has just been accepted, which `cutOff` ends; it may be called from any thread.
    Ticket add(std::function<void()> cutOff);
    /// Its client has sent more of its body: its wait is counted from now.
    void restart(Ticket ticket);
    /// Once its request is whole, or it has ended. False if it is not there: it was chosen to be cut off, or removed
    /// before. One that was chosen must go no further, as its cut-off may not have run yet: the listener counts on its
    /// end to let a newcomer in.
    bool remove(Ticket ticket);
    /// Cuts off the connection that has waited longest, if it has waited at least `grace`. Otherwise, the moment at
    /// which it will have; nothing if one was cut off or none is waiting.
    std::optional<Clock::time_point> cutOffLongestWaiting(Clock::duration grace);

private:
    struct Waiting {
        Clock::time_point since;
        std::function<void()> cutOff;
    };

    std::mutex mutex_;
    std::map<Ticket, Waiting> waiting_;
    /// The same connections, the one that has waited longest first.
    std::set<std::pair<Clock::time_point, Ticket>> byWait_;
    Ticket next_ = 0;
};

}  // namespace server
