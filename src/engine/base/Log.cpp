/*
 * Passes each message to the custom sink or, without one, to standard error. One mutex guards the
 * sink and keeps messages from different threads apart.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
LogSink customSink;

const char* prefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

void writeToStandardError(LogLevel level, std::string_view message) {
    // Read once, at the first message that comes here; later changes to the environment have no
    // effect.
    static const bool wantsDebug = std::getenv("THISTLEDOWN_DEBUG") != nullptr;
    if (level == LogLevel::Debug && !wantsDebug) return;
    std::fprintf(stderr, "%s%.*s\n", prefixOf(level), static_cast<int>(message.size()), message.data());
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    customSink = std::move(sink);
}

void log(LogLevel level, std::string_view message) {
    const std::lock_guard lock(logMutex);
    if (customSink) {
        // The lock is held during this call, so a sink must not log.
        customSink(level, message);
    } else {
        writeToStandardError(level, message);
    }
}

}  // namespace engine
