/*
 * Calendar time comes from the system clock or, after `set`, from the set moment plus the ticks
 * counted since; the shift is added to either.
 */
#include "engine/base/Clock.h"

#include <fmt/format.h>

#include <chrono>

namespace engine {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

std::int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::int64_t Clock::now() const {
    return nowMilliseconds() / kMillisecondsPerSecond;
}

std::int64_t Clock::nowMilliseconds() const {
    const std::int64_t shift = shiftSeconds_ * kMillisecondsPerSecond;
    if (!setTo_) return systemMilliseconds() + shift;
    // Multiplying before dividing keeps whole seconds exact: 60 ticks give 60 * 1000 / 60 = 1000
    // ms, where 60 * (1000 / 60) would give 960.
    return *setTo_ * kMillisecondsPerSecond + ticksSinceSet_ * kMillisecondsPerSecond / kTicksPerSecond + shift;
}

std::tm Clock::toLocal(std::int64_t unixSeconds) {
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // `localtime_r` need not read the time zone again by itself.
    tzset();
    localtime_r(&time, &local);
    return local;
}

std::string Clock::timeOfDay(std::int64_t unixSeconds) {
    const std::tm local = toLocal(unixSeconds);
    return fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
}

std::int64_t Clock::nowOrSystemTime() {
    const Clock* clock = existing();
    return clock ? clock->now() : std::time(nullptr);
}

void Clock::set(std::int64_t unixSeconds) {
    setTo_ = unixSeconds;
    ticksSinceSet_ = 0;
    shiftSeconds_ = 0;
}

}  // namespace engine
