#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log: one line a message, to standard error. Any thread may write to it.
namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends every message to `sink` instead; an empty one brings back standard error.
void setLogSink(LogSink sink);

/// Debug messages reach standard error only when the environment has THISTLEDOWN_DEBUG.
void log(LogLevel level, std::string_view message);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    log(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
