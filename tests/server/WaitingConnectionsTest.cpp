#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "server/WaitingConnections.h"

namespace {

using namespace std::chrono_literals;
using server::WaitingConnections;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(WaitingConnections, CutsOffTheOldestOnlyOnceItHasWaitedLongEnough) {
    constexpr auto kLeast = 50ms;
    WaitingConnections waiting;
    std::vector<int> cut;
    const auto start = WaitingConnections::Clock::now();
    for (int connection = 0; connection < 3; ++connection)
        waiting.add([&cut, connection] { cut.push_back(connection); });

    const auto due = waiting.cutOffLongestWaiting(kLeast);
    ASSERT_TRUE(due.has_value());
    EXPECT_GE(*due, start + kLeast);
    EXPECT_THAT(cut, IsEmpty());

    std::this_thread::sleep_for(kLeast);
    EXPECT_EQ(waiting.cutOffLongestWaiting(kLeast), std::nullopt);
    EXPECT_EQ(waiting.cutOffLongestWaiting(kLeast), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(0, 1));
}

TEST(WaitingConnections, PassesOverThoseWhoseRequestIsWhole) {
    WaitingConnections waiting;
    std::vector<int> cut;
    const auto first = waiting.add([&cut] { cut.push_back(0); });
    waiting.add([&cut] { cut.push_back(1); });
    EXPECT_TRUE(waiting.remove(first));
    // Once more, as a connection does that ends after its request was whole.
    EXPECT_FALSE(waiting.remove(first));

    EXPECT_EQ(waiting.cutOffLongestWaiting(0ms), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(1));
    EXPECT_EQ(waiting.cutOffLongestWaiting(0ms), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(1));
}

TEST(WaitingConnections, CountsABodysWaitFromItsLastBytes) {
    constexpr auto kGrace = 50ms;
    WaitingConnections waiting;
    std::vector<int> cut;
    const auto sending = waiting.add([&cut] { cut.push_back(0); });
    waiting.add([&cut] { cut.push_back(1); });
    std::this_thread::sleep_for(kGrace);
    waiting.restart(sending);

    EXPECT_EQ(waiting.cutOffLongestWaiting(kGrace), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(1));
    // It has its grace again from the moment that its bytes came.
    EXPECT_TRUE(waiting.cutOffLongestWaiting(kGrace).has_value());
    EXPECT_THAT(cut, ElementsAre(1));
}

TEST(WaitingConnections, TellsAConnectionThatSpeaksAsItIsCutOffThatItWasChosen) {
    WaitingConnections waiting;
    WaitingConnections::Ticket ticket = 0;
    bool wasWhole = true;
    // The connection's request becomes whole on another thread, after it was chosen and before its cut-off has run:
    // it must learn that it was chosen, for nothing else will end it.
    ticket = waiting.add([&] { std::thread([&] { wasWhole = waiting.remove(ticket); }).join(); });
    EXPECT_EQ(waiting.cutOffLongestWaiting(0ms), std::nullopt);
    EXPECT_FALSE(wasWhole);
}

}  // namespace
