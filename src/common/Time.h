#pragma once

/// Lengths of time in seconds, and the time of day as the saves hold it.

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// The calendar clock, in the 32-bit Unix seconds of every saved deadline.
int unixNow();
/// 0 once that moment has come.
int secondsUntil(int unixTime);
