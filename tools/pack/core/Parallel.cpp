/*
 * Shares numbered jobs among threads through one atomic counter, and holds back exceptions until
 * every thread has stopped.
 */
#include "pack/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace pack {

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (auto index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                // Each index is handed out once, so no two threads write the same slot. The
                // remaining jobs still run.
                failures[index] = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> others;
    // The calling thread works too: 3 jobs on 8 processors start 2 others. If the processor count
    // is unknown, it is 0 and the caller works alone.
    while (others.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        others.emplace_back(work);
    work();
    // Destroying the threads joins them, which must happen before `failures` is read.
    others.clear();

    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace pack
