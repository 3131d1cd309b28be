#include "component/web/Time.h"

#include <fmt/chrono.h>

#include "engine/base/Clock.h"
#include "engine/io/TextValue.h"

namespace cc::Time {
namespace {

int asNumber(fmt::format_string<std::tm> digits, std::int64_t unixSeconds) {
    return engine::parseNumber<int>(fmt::format(digits, engine::Clock::toLocal(unixSeconds))).value_or(0);
}

}  // namespace

int toDay(std::int64_t unixSeconds) {
    return asNumber("{:%Y%m%d}", unixSeconds);
}

int toWeek(std::int64_t unixSeconds) {
    return asNumber("{:%G%V}", unixSeconds);
}

int toMonth(std::int64_t unixSeconds) {
    return asNumber("{:%Y%m}", unixSeconds);
}

}  // namespace cc::Time
