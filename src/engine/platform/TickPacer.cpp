/*
 * Counts the ticks that have fallen due and moves the next due time past `now`.
 */
#include "engine/platform/TickPacer.h"

#include <algorithm>

#include "engine/base/Clock.h"

namespace engine {

int TickPacer::takeDueTicks(TimePoint now) {
    constexpr auto kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / kTicksPerSecond;
    if (now < nextTick_) return 0;
    // The 1 is the tick due at `nextTick_` itself: 2.5 ticks late gives 3, and the next is due in
    // half a tick.
    const std::int64_t due = (now - nextTick_) / kTick + 1;
    // Moves on by all the due ticks, not just those returned: of 10 due, 6 are run and 4 are
    // dropped.
    nextTick_ += due * kTick;
    return static_cast<int>(std::min<std::int64_t>(due, kMostTicksAtOnce));
}

}  // namespace engine
