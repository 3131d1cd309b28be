#pragma once

#include <fmt/core.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace server {

/// Keeps what clients can make the server say as often as they like from filling its log. The first line of each
/// cause is written; the ones after it are counted, and their count is written with the first of the cause that comes
/// once a minute has passed since its last line. So a cause writes one line a minute at most, however many clients
/// cause it, and no repeat goes uncounted: a run that stops is summed up when the cause comes back. Any thread may
/// call.
///
///     throttle.warn(kUnreadableFile, "{}: {}", path, reason);
class WarningThrottle {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    /// The least time between two lines of one cause.
    static constexpr std::chrono::seconds kBetweenLines{60};

    explicit WarningThrottle(Clock clock = std::chrono::steady_clock::now) : clock_(std::move(clock)) {}

    // `cause` is one of a few fixed names, each with a count of its own: never anything that a client sent. A message
    // is formatted only if it is written.

    template <class... Args>
    void warn(std::string_view cause, fmt::format_string<Args...> format, Args&&... args) {
        write(engine::LogLevel::Warning, cause, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void error(std::string_view cause, fmt::format_string<Args...> format, Args&&... args) {
        write(engine::LogLevel::Error, cause, format, fmt::make_format_args(args...));
    }

private:
    /// What was counted, not written, since the cause's last line.
    struct Unwritten {
        std::size_t count = 0;
        std::chrono::seconds over{};
    };
    struct Tally {
        std::chrono::steady_clock::time_point lastLine;
        std::size_t unwritten = 0;
    };

    void write(engine::LogLevel level, std::string_view cause, fmt::string_view format, fmt::format_args args);
    /// What to add to a line that is written now; nothing if it is counted instead.
    std::optional<Unwritten> admit(std::string_view cause);

    Clock clock_;
    std::mutex mutex_;
    std::map<std::string, Tally, std::less<>> tallies_;
};

/// The one that every line which a client can cause goes through.
WarningThrottle& clientCausedWarnings();

}  // namespace server
