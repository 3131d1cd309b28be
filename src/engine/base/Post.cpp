#include "engine/base/Post.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Not a service: other threads reach it, and may do so before the engine starts.
std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> takeQueue() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(queue, {});
}

}  // namespace

void post(std::function<void()> function) {
    if (!function) return;
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(function));
}

void runPosted() {
    for (const auto& function : takeQueue()) function();
}

void discardPosted() {
    // Dropping a function destroys what it captured, which may post again.
    while (!takeQueue().empty()) {
    }
}

}  // namespace engine
