#pragma once

#include <string>

/// What the managers of the timed offers have in common.
namespace offer {

/// How often they look at the clock, in seconds.
inline constexpr float kCheckInterval = 0.1f;

enum class LongTimes { AsHours, AsDays };

/// Empty when no time is left.
std::string countdownText(int secondsLeft, LongTimes longTimes);

/// Runs the out action of the topmost pop-up of that name, if there is one.
void closePopUp(const std::string& name);

}  // namespace offer
