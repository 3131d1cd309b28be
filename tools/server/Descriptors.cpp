/*
 * Counts the descriptors of connections and files together in one atomic, against two limits fixed
 * at construction from the process's soft limit.
 */
#include "server/Descriptors.h"

#include <sys/resource.h>

#include <algorithm>
#include <limits>

namespace server {

int Descriptors::processLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, std::numeric_limits<int>::max()));
}

// A process limit of 100 leaves 36 in all and stops connections at 20; at 64 or fewer both limits
// are 0.
Descriptors::Descriptors()
    : fileLimit_(std::max(0, processLimit() - kReserve)), connectionLimit_(std::max(0, fileLimit_ - kKeptForFiles)) {}

bool Descriptors::takeBelow(int limit) {
    int taken = taken_.load();
    do {
        // A failed exchange reloads `taken`, so each retry checks the limit afresh and racing
        // threads can't overshoot it.
        if (taken >= limit) return false;
    } while (!taken_.compare_exchange_weak(taken, taken + 1));
    return true;
}

}  // namespace server
