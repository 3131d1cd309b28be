/*
 * Raises real signals and checks that an end request is noted, and that a repeated one kills.
 */
#include "engine/platform/Signals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace engine {
namespace {

TEST(Signals, OneThatTheProcessWasStartedToIgnoreStaysIgnored) {
    // Has to come before listenForEnd, which must find the signal already ignored.
    std::signal(SIGHUP, SIG_IGN);
    signals::listenForEnd();
    std::raise(SIGHUP);
    EXPECT_EQ(signals::takeEndRequest(), 0);
    std::raise(SIGTERM);
    EXPECT_EQ(signals::takeEndRequest(), SIGTERM);
    std::signal(SIGHUP, SIG_DFL);
}

TEST(Signals, TheSameOneAgainEndsTheProcessAtOnce) {
    // The second signal is meant to kill, so a child takes it; _Exit keeps it out of the parent's
    // test cleanup.
    const pid_t child = ::fork();
    if (child == 0) {
        signals::listenForEnd();
        std::raise(SIGINT);
        if (signals::endRequest() != SIGINT) std::_Exit(EXIT_FAILURE);
        std::raise(SIGINT);
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "ended with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGINT);
}

}  // namespace
}  // namespace engine
