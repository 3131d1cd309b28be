#pragma once

#include <cstdint>

/// Calendar periods in the player's time zone, as numbers that grow with time.
namespace cc::Time {

/// 20240229.
int toDay(std::int64_t unixSeconds);
/// The ISO 8601 year and week: 202409.
int toWeek(std::int64_t unixSeconds);
/// 202402.
int toMonth(std::int64_t unixSeconds);

}  // namespace cc::Time
