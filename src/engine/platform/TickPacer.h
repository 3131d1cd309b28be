#pragma once

#include <chrono>

namespace engine {

/// Turns real time into fixed ticks. After a stall it catches up by a few ticks and lets the rest of the time go.
class TickPacer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr int kMostTicksAtOnce = 6;

    /// The first tick is due at `start`.
    explicit TickPacer(TimePoint start) : nextTick_(start) {}

    /// How many ticks to run now.
    int takeDueTicks(TimePoint now);
    TimePoint nextTick() const { return nextTick_; }

private:
    TimePoint nextTick_;
};

}  // namespace engine
