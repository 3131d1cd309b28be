#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "server/TurnLock.h"

namespace {

/// Which of two threads has the lock first: one that waits for it, or the one that holds it, lets it go and at once
/// asks again.
std::string firstTurnOfTwo(server::TurnLock& lock) {
    std::string first;
    lock.lock();
    std::thread waiting([&] {
        const std::lock_guard held(lock);
        if (first.empty()) first = "waiting";
    });
    while (lock.waiting() == 0) std::this_thread::yield();

    lock.unlock();
    lock.lock();
    if (first.empty()) first = "again";
    lock.unlock();
    waiting.join();
    return first;
}

// As the worker that pulls saves does: it lets the lock go and asks again at once. A call of another worker's that was
// already waiting must have its turn first, or it could wait until the pulls run out. A plain mutex gives it the turn
// only now and then, so the race is run several times.
TEST(TurnLock, GivesAThreadThatWaitsItsTurnBeforeOneThatLetGoAndAsksAgain) {
    constexpr int kRounds = 20;
    server::TurnLock lock;
    for (int round = 0; round < kRounds; ++round) EXPECT_EQ(firstTurnOfTwo(lock), "waiting") << "round " << round;
}

}  // namespace
