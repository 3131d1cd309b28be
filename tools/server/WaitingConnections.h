#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "server/RecentRate.h"

namespace server {

/// The connections that wait for their client: to send its request, to take its answer, or to close once it has it.
/// When the process has no descriptor left for a newcomer, the one that moves the fewest bytes gives way, whatever it
/// waits for: a request that comes more slowly than a least rate, an answer of which the client has taken nothing for
/// a while, and a connection that lingers after its answer all qualify; a lingering one goes first. So a client that
/// connects and says nothing, sends a byte now and then, or asks and never reads, holds its descriptor only until
/// others need it, however many such clients there are, while one that sends a large body at a fair pace keeps its
/// own. One whose request waits for a worker or is on one is not here, and is never cut off. Any thread may call.
class WaitingConnections {
public:
    using Clock = std::chrono::steady_clock;
    using Ticket = std::uint64_t;

    /// What the connection waits for its client to do.
    enum class Stage { Request, Answer, Lingering };

    struct Patience {
        /// A request has this, from the connection's start, before it may give way, whatever it has sent.
        Clock::duration grace;
        /// After that, a request that comes more slowly than this, over its last second or so, gives way.
        double leastBytesPerSecond;
        /// An answer of which the system could send nothing more for this long gives way, while at most
        /// `calmQueue` newcomers wait. Past that, what an answer may stall for shrinks as the queue grows, down to
        /// `shortestAnswerStall`: each connection in the queue waits for as many to give way before it, and those
        /// that take nothing of their answers would otherwise hold every newcomer for far longer than any of them.
        Clock::duration longestAnswerStall;
        Clock::duration shortestAnswerStall;
        std::size_t calmQueue;
    };

    /// A client of ours sends its whole request as soon as it has connected, and reads its answer as it comes: this
    /// is ample for one on a busy machine. A body that comes a kilobyte at a time with pauses is still well over the
    /// least rate; one that trickles a byte at a time is far below it.
    static constexpr Patience kPatience{
        .grace = std::chrono::milliseconds(250),
        .leastBytesPerSecond = 1024.0,
        .longestAnswerStall = std::chrono::milliseconds(250),
        .shortestAnswerStall = std::chrono::milliseconds(100),
        .calmQueue = 128,
    };

    explicit WaitingConnections(Patience patience = kPatience) : patience_(patience) {}

    /// A connection that has just begun to wait, at `stage`, which `cutOff` ends; it may be called from any thread.
    Ticket add(Stage stage, std::function<void()> cutOff);
    /// Its client has sent more of its request, or the system has taken more of its answer.
    void moved(Ticket ticket, std::size_t bytes);
    /// Its answer is all with the system: it waits for the client to close, and gives way at once.
    void linger(Ticket ticket);
    /// Once its request is whole, or it has ended. False if it is not there: it was chosen to be cut off, or removed
    /// before. One that was chosen must go no further, as its cut-off may not have run yet: the listener counts on its
    /// end to let a newcomer in.
    bool remove(Ticket ticket);
    /// Cuts off the slowest of the connections that give way now for `newcomers` that wait to be let in, and gives
    /// nothing. If none does yet, the moment at which to look again, which is soon while none is waiting at all: a
    /// connection whose request is at work waits again once it writes its answer.
    std::optional<Clock::time_point> cutOffSlowest(std::size_t newcomers);

private:
    struct Waiting {
        Waiting(Stage stage, std::function<void()> cutOff, Clock::time_point now)
            : stage(stage), since(now), lastMoved(now), rate(now), cutOff(std::move(cutOff)) {}

        Stage stage;
        Clock::time_point since;
        Clock::time_point lastMoved;
        RecentRate rate;
        std::function<void()> cutOff;
    };

    /// From when `waiting` gives way: now or earlier if it does at once.
    Clock::time_point givesWayFrom(Waiting& waiting, Clock::time_point now, std::size_t newcomers) const;
    /// How long an answer may stall while `newcomers` wait.
    Clock::duration answerStallFor(std::size_t newcomers) const;
    /// Whether `one` gives way before `other`, when both may.
    static bool isSlower(Waiting& one, Waiting& other, Clock::time_point now);

    const Patience patience_;
    std::mutex mutex_;
    std::map<Ticket, Waiting> waiting_;
    Ticket next_ = 0;
};

}  // namespace server
