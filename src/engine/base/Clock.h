#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "engine/base/Service.h"

namespace engine {

constexpr int kTicksPerSecond = 60;
constexpr float kTickSeconds = 1.f / kTicksPerSecond;

/// The calendar clock. It is the system's until `set` is called; from then on it follows the ticks.
class Clock : public Service<Clock> {
public:
    /// Unix seconds.
    std::int64_t now() const;
    std::int64_t nowMilliseconds() const;

    /// A moment in the player's time zone, which is looked up afresh on each call.
    static std::tm toLocal(std::int64_t unixSeconds);
    std::tm localNow() const { return toLocal(now()); }
    /// Such as "09:41", in the player's time zone.
    static std::string timeOfDay(std::int64_t unixSeconds);
    /// The calendar's time; the system's if there is no clock, as in a destructor at shut-down.
    static std::int64_t nowOrSystemTime();

    void set(std::int64_t unixSeconds);
    /// Moves the clock forward, or back.
    void shift(std::int64_t seconds) { shiftSeconds_ += seconds; }

    void countTick() { ++ticksSinceSet_; }

private:
    std::optional<std::int64_t> setTo_;
    std::int64_t ticksSinceSet_ = 0;
    std::int64_t shiftSeconds_ = 0;
};

}  // namespace engine
