#include "common/Time.h"

#include "engine/base/Clock.h"

int unixNow() {
    return static_cast<int>(engine::Clock::instance().now());
}
