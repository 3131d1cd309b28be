/*
 * Reads the engine's clock as whole seconds and measures deadlines against it.
 */
#include "common/Time.h"

#include "engine/base/Clock.h"

int unixNow() {
    return static_cast<int>(engine::Clock::instance().now());
}

int secondsUntil(int unixTime) {
    const int now = unixNow();
    return unixTime > now ? unixTime - now : 0;
}
