/*
 * Starts an Xvfb server as a child process, waits until it reports its display number, and points
 * the environment at it. The destructor undoes the environment and ends the server.
 */
#include "support/engine/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

namespace support {

VirtualDisplay::VirtualDisplay() {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const std::string writeEnd = std::to_string(ends[1]);
    server_ = fork();
    if (server_ == 0) {
        // Has the kernel end the server if the parent dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "800x600x24", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    // Without this the loop below would never see end of file if the server failed to start,
    // because the parent itself would hold the pipe open.
    close(ends[1]);

    // The server picks a free number, and writes it when it is ready.
    std::string name = ":";
    // The bytes "99" and a newline give ":99".
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    EXPECT_NE(name, ":") << "Xvfb did not start";
    setenv("DISPLAY", name.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // After a failed fork the id is -1, and `kill` with -1 would signal every process it may.
    if (server_ < 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

}  // namespace support
