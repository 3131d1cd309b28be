#include "server/Budget.h"

#include <algorithm>

namespace server {

bool Budget::Share::take(std::size_t bytes) {
    const std::size_t needed = bytes > kSmallTake ? bytes + kKeptForSmall : bytes;
    std::size_t left = budget_.left_.load();
    do {
        if (left < needed) return false;
    } while (!budget_.left_.compare_exchange_weak(left, left - bytes));
    held_ += bytes;
    return true;
}

void Budget::Share::giveBack(std::size_t bytes) {
    bytes = std::min(bytes, held_);
    held_ -= bytes;
    budget_.left_ += bytes;
}

}  // namespace server
