#pragma once

#include <cstddef>
#include <functional>

namespace pack {

/// Calls `job` with 0 to `count` - 1 on all processors. If jobs throw, the one with the lowest number is rethrown.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace pack
