/*
 * Registers callbacks that record a connection's number, then checks through that record which
 * ones cutOffOldest has run, and in what order.
 */
#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "server/SilentConnections.h"

namespace {

using namespace std::chrono_literals;
using server::SilentConnections;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SilentConnections, CutsOffTheOldestOnlyOnceItHasWaitedLongEnough) {
    constexpr auto kLeast = 50ms;
    SilentConnections silent;
    std::vector<int> cut;
    const auto start = SilentConnections::Clock::now();
    for (int connection = 0; connection < 3; ++connection)
        silent.add([&cut, connection] { cut.push_back(connection); });

    const auto due = silent.cutOffOldest(kLeast);
    ASSERT_TRUE(due.has_value());
    // Each add comes after start, so the oldest cannot fall due before start + 50ms.
    EXPECT_GE(*due, start + kLeast);
    EXPECT_THAT(cut, IsEmpty());

    // Sleeping after the last add makes all three due, yet each call below cuts one: 0, then 1,
    // while 2 stays.
    std::this_thread::sleep_for(kLeast);
    EXPECT_EQ(silent.cutOffOldest(kLeast), std::nullopt);
    EXPECT_EQ(silent.cutOffOldest(kLeast), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(0, 1));
}

TEST(SilentConnections, PassesOverThoseThatHaveSpoken) {
    SilentConnections silent;
    std::vector<int> cut;
    const auto first = silent.add([&cut] { cut.push_back(0); });
    silent.add([&cut] { cut.push_back(1); });
    silent.remove(first);
    // Once more, as a connection does that was cut off just as its first byte came.
    silent.remove(first);

    // With 0ms whatever is left is due at once, so no sleep is needed.
    EXPECT_EQ(silent.cutOffOldest(0ms), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(1));
    // Nothing is left now, and the result is nullopt as after a cut; only the unchanged record
    // tells them apart.
    EXPECT_EQ(silent.cutOffOldest(0ms), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(1));
}

}  // namespace
