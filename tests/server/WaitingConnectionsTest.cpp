#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "server/WaitingConnections.h"

namespace {

using namespace std::chrono_literals;
using server::WaitingConnections;
using Stage = WaitingConnections::Stage;
using testing::ElementsAre;
using testing::IsEmpty;

/// Short enough for a quick test, long enough that a busy machine does not outlast it between two calls that follow
/// one another.
constexpr auto kShort = 100ms;
constexpr WaitingConnections::Patience kShortPatience{.grace = kShort,
                                                      .leastBytesPerSecond = 1024.0,
                                                      .longestAnswerStall = kShort,
                                                      .shortestAnswerStall = kShort,
                                                      .calmQueue = 1};
constexpr WaitingConnections::Patience kNoGrace{
    .grace = 0ms, .leastBytesPerSecond = 1024.0, .longestAnswerStall = 0ms, .shortestAnswerStall = 0ms, .calmQueue = 1};
/// A newcomer that waits alone, and a queue of them.
constexpr std::size_t kOneNewcomer = 1;
constexpr std::size_t kQueueOfNewcomers = 1000;
/// Far more than the least rate, as a body that comes at a fair pace sends in a second.
constexpr std::size_t kFairShare = 100 * 1024;
/// Far less, as a client that trickles a byte now and then sends.
constexpr std::size_t kTrickle = 10;

TEST(WaitingConnections, CutsOffTheOldestOnlyOnceItHasWaitedLongEnough) {
    WaitingConnections waiting(kShortPatience);
    std::vector<int> cut;
    const auto start = WaitingConnections::Clock::now();
    for (int connection = 0; connection < 3; ++connection)
        waiting.add(Stage::Request, [&cut, connection] { cut.push_back(connection); });

    const auto due = waiting.cutOffSlowest(kOneNewcomer);
    ASSERT_TRUE(due.has_value());
    EXPECT_GE(*due, start + kShort);
    EXPECT_THAT(cut, IsEmpty());

    std::this_thread::sleep_for(kShort);
    EXPECT_EQ(waiting.cutOffSlowest(kOneNewcomer), std::nullopt);
    EXPECT_EQ(waiting.cutOffSlowest(kOneNewcomer), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(0, 1));
}

TEST(WaitingConnections, PassesOverThoseWhoseRequestIsWhole) {
    WaitingConnections waiting(kNoGrace);
    std::vector<int> cut;
    const auto first = waiting.add(Stage::Request, [&cut] { cut.push_back(0); });
    waiting.add(Stage::Request, [&cut] { cut.push_back(1); });
    EXPECT_TRUE(waiting.remove(first));
    // Once more, as a connection does that ends after its request was whole.
    EXPECT_FALSE(waiting.remove(first));

    EXPECT_EQ(waiting.cutOffSlowest(kOneNewcomer), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(1));
    // With none waiting, it is to look again soon, for the whole one to write its answer.
    EXPECT_TRUE(waiting.cutOffSlowest(kOneNewcomer).has_value());
    EXPECT_THAT(cut, ElementsAre(1));
}

TEST(WaitingConnections, SparesARequestThatComesAtAFairPaceHoweverLongItPauses) {
    WaitingConnections waiting(kShortPatience);
    std::vector<int> cut;
    const auto fair = waiting.add(Stage::Request, [&cut] { cut.push_back(0); });
    const auto trickling = waiting.add(Stage::Request, [&cut] { cut.push_back(1); });
    waiting.moved(fair, kFairShare);
    // The fair one pauses for longer than the grace, while the other sends a byte now and then.
    for (int pause = 0; pause < 3; ++pause) {
        std::this_thread::sleep_for(kShort);
        waiting.moved(trickling, kTrickle);
    }

    EXPECT_EQ(waiting.cutOffSlowest(kOneNewcomer), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(1));
    // It is looked at again soon, as its pace may fall.
    EXPECT_TRUE(waiting.cutOffSlowest(kOneNewcomer).has_value());
    EXPECT_THAT(cut, ElementsAre(1));
}

TEST(WaitingConnections, CutsOffAnAnswerOnceTheSystemHasTakenNothingOfItForAWhile) {
    WaitingConnections waiting(kShortPatience);
    std::vector<int> cut;
    const auto taken = waiting.add(Stage::Answer, [&cut] { cut.push_back(0); });
    const auto unread = waiting.add(Stage::Answer, [&cut] { cut.push_back(1); });
    // The unread one has sent far more, all at once, before the system would take no more of it.
    waiting.moved(unread, 100 * kFairShare);
    std::this_thread::sleep_for(kShort);
    waiting.moved(taken, kTrickle);

    EXPECT_EQ(waiting.cutOffSlowest(kOneNewcomer), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(1));
    EXPECT_TRUE(waiting.cutOffSlowest(kOneNewcomer).has_value());
    EXPECT_THAT(cut, ElementsAre(1));
}

TEST(WaitingConnections, GivesAStalledAnswerLessTimeTheLongerTheQueueOfNewcomers) {
    // Far longer than the short stall, and longer than a busy machine takes between the calls below.
    constexpr auto kLongStall = 20 * kShort;
    constexpr WaitingConnections::Patience kPatience{.grace = kShort,
                                                     .leastBytesPerSecond = 1024.0,
                                                     .longestAnswerStall = kLongStall,
                                                     .shortestAnswerStall = kShort,
                                                     .calmQueue = kOneNewcomer};
    WaitingConnections waiting(kPatience);
    std::vector<int> cut;
    const auto start = WaitingConnections::Clock::now();
    const auto stalled = waiting.add(Stage::Answer, [&cut] { cut.push_back(0); });
    waiting.moved(stalled, kFairShare);
    std::this_thread::sleep_for(kShort);

    const auto due = waiting.cutOffSlowest(kOneNewcomer);
    ASSERT_TRUE(due.has_value());
    EXPECT_GE(*due, start + kLongStall);
    EXPECT_THAT(cut, IsEmpty());
    EXPECT_EQ(waiting.cutOffSlowest(kQueueOfNewcomers), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(0));
}

TEST(WaitingConnections, CutsOffALingeringConnectionFirstAndAtOnce) {
    WaitingConnections waiting(kShortPatience);
    std::vector<int> cut;
    waiting.add(Stage::Request, [&cut] { cut.push_back(0); });
    std::this_thread::sleep_for(kShort);
    const auto answered = waiting.add(Stage::Answer, [&cut] { cut.push_back(1); });
    waiting.moved(answered, kFairShare);
    waiting.linger(answered);

    EXPECT_EQ(waiting.cutOffSlowest(kOneNewcomer), std::nullopt);
    EXPECT_EQ(waiting.cutOffSlowest(kOneNewcomer), std::nullopt);
    EXPECT_THAT(cut, ElementsAre(1, 0));
}

TEST(WaitingConnections, TellsAConnectionThatSpeaksAsItIsCutOffThatItWasChosen) {
    WaitingConnections waiting(kNoGrace);
    WaitingConnections::Ticket ticket = 0;
    bool wasWhole = true;
    // The connection's request becomes whole on another thread, after it was chosen and before its cut-off has run:
    // it must learn that it was chosen, for nothing else will end it.
    ticket = waiting.add(Stage::Request, [&] { std::thread([&] { wasWhole = waiting.remove(ticket); }).join(); });
    EXPECT_EQ(waiting.cutOffSlowest(kOneNewcomer), std::nullopt);
    EXPECT_FALSE(wasWhole);
}

}  // namespace
