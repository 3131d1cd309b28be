/*
 * Gives soak runs a driver set-up with a fixed clock, runs work in a forked child whose exit
 * status tells whether it threw, and collects warnings through the log sink.
 */
#include "soak/Soak.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "support/files/Paths.h"

namespace soak {

drive::Options optionsFor(const support::TempDir& home, int seed) {
    constexpr std::int64_t kNoonInJune2025 = 1749643200;
    return {.game = {.home = home.path(), .content = support::buildPath("content"), .size = {{720, 1280}}},
            .now = kNoonInJune2025,
            .seed = static_cast<std::uint64_t>(seed)};
}

pid_t forkTo(const std::function<void()>& work) {
    // Empties the stdio buffers first, or the child would inherit unwritten text and could print
    // it a second time.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) throw drive::Failure("can't fork");
    if (child > 0) return child;
    try {
        work();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        std::_Exit(EXIT_FAILURE);
    }
    // No destructors: the temporary folders are the parent's.
    std::_Exit(EXIT_SUCCESS);
}

int statusOf(pid_t child) {
    // If `waitpid` fails, the caller gets this -1, which can't be mistaken for success.
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

Problems::Problems() {
    // The sink holds `this`, so it must be replaced before the object goes.
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) lines_.emplace_back(line);
    });
}

Problems::~Problems() {
    engine::setLogSink({});
}

}  // namespace soak
