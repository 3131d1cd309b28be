/*
 * Lets a cause write a line or counts it, with one tally for each cause behind a mutex. write asks
 * admit first, and formats only when it gets a value back.
 */
#include "server/WarningThrottle.h"

namespace server {

void WarningThrottle::write(engine::LogLevel level, std::string_view cause, fmt::string_view format,
                            fmt::format_args args) {
    const auto unwritten = admit(cause);
    if (!unwritten) return;
    std::string line = fmt::vformat(format, args);
    if (unwritten->count > 0)
        line += fmt::format(" (and {} more like it in the last {} s, counted and not written)", unwritten->count,
                            unwritten->over.count());
    engine::log(level, line);
}

std::optional<WarningThrottle::Unwritten> WarningThrottle::admit(std::string_view cause) {
    // Read before the lock, so another thread may have stored a later lastLine; the negative
    // difference then simply counts as too soon.
    const auto now = clock_();
    const std::lock_guard lock(mutex_);
    const auto found = tallies_.find(cause);
    if (found == tallies_.end()) {
        tallies_.emplace(std::string(cause), Tally{.lastLine = now});
        return Unwritten{};
    }
    Tally& tally = found->second;
    const auto sinceLastLine = now - tally.lastLine;
    if (sinceLastLine < kBetweenLines) {
        ++tally.unwritten;
        return std::nullopt;
    }
    // Lines at 0, 10, 20 and 75.4 s: the last reports 2 more in 75 s.
    const Unwritten unwritten{tally.unwritten, std::chrono::duration_cast<std::chrono::seconds>(sinceLastLine)};
    tally = {.lastLine = now};
    return unwritten;
}

WarningThrottle& clientCausedWarnings() {
    static WarningThrottle throttle;
    return throttle;
}

}  // namespace server
