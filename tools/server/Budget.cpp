/*
 * Counts requests' memory against one total with atomics instead of a lock; the thread whose
 * return refills the total may run the callback that ends a load.
 */
#include "server/Budget.h"

#include <malloc.h>

#include <algorithm>

namespace server {

Budget::Budget(std::size_t total, std::function<void()> whenLoadIsOver)
    : total_(total), left_(total), whenLoadIsOver_(std::move(whenLoadIsOver)) {}

void Budget::giveFreedMemoryBack() {
    malloc_trim(0);
}

void Budget::giveBack(std::size_t bytes) {
    if (left_.fetch_add(bytes) + bytes < total_) return;
    std::size_t taken = takenSinceLoadWasOver_.load();
    // Only the thread that swaps the count to 0 runs the callback, so one load isn't ended twice.
    while (taken >= kLoadWorthGivingBack && !takenSinceLoadWasOver_.compare_exchange_weak(taken, 0)) {
    }
    if (taken >= kLoadWorthGivingBack) whenLoadIsOver_();
}

bool Budget::Share::take(std::size_t bytes) {
    // With 20 MiB left, a take of 5 MiB needs 21 and is refused, while one of 64 KiB passes.
    const std::size_t needed = bytes > kSmallTake ? bytes + kKeptForSmall : bytes;
    std::size_t left = budget_.left_.load();
    do {
        if (left < needed) return false;
    } while (!budget_.left_.compare_exchange_weak(left, left - bytes));
    budget_.takenSinceLoadWasOver_ += bytes;
    held_ += bytes;
    return true;
}

void Budget::Share::giveBack(std::size_t bytes) {
    bytes = std::min(bytes, held_);
    held_ -= bytes;
    budget_.giveBack(bytes);
}

}  // namespace server
