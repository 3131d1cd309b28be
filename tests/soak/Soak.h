#pragma once

/// What the soak tests share. Each has a short run, and a long one whose name begins with DISABLED_: see scripts/soak.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "support/files/TempDir.h"

namespace soak {

/// The shipped content on a phone's screen, at a fixed date.
drive::Options optionsFor(const support::TempDir& home, int seed = 0);

/// Runs `work` in a copy of this process, which then ends: with status 0, unless it threw. No game may be running.
pid_t forkTo(const std::function<void()>& work);
/// As `waitpid` gives it.
int statusOf(pid_t child);

/// Every warning and error that is logged while it lives.
class Problems {
public:
    Problems();
    ~Problems();
    Problems(const Problems&) = delete;
    Problems& operator=(const Problems&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace soak
