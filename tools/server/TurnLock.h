#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace server {

/// A lock that is taken in the order that it was asked for. A plain mutex lets the thread that has just let it go take
/// it again before one that has been waiting wakes up, so a worker that pulls save after save could keep a
/// registration waiting behind all of them. Meets the standard's Lockable, for `std::lock_guard`.
class TurnLock {
public:
    void lock() {
        std::unique_lock guard(mutex_);
        const std::uint64_t turn = nextTurn_++;
        turnCame_.wait(guard, [&] { return servedTurn_ == turn; });
    }

    void unlock() {
        {
            const std::lock_guard guard(mutex_);
            ++servedTurn_;
        }
        turnCame_.notify_all();
    }

    /// How many threads wait for their turn.
    std::uint64_t waiting() {
        const std::lock_guard guard(mutex_);
        const std::uint64_t unserved = nextTurn_ - servedTurn_;
        return unserved == 0 ? 0 : unserved - 1;
    }

private:
    std::mutex mutex_;
    std::condition_variable turnCame_;
    std::uint64_t nextTurn_ = 0;
    std::uint64_t servedTurn_ = 0;
};

}  // namespace server
