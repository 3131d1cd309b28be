#include <gtest/gtest.h>

#include "server/RecentRate.h"

namespace {

using namespace std::chrono_literals;
using server::RecentRate;

TEST(RecentRate, CountsTheBytesOfAboutTheLastSecondOrOfItsLifeWhileThatIsShorter) {
    constexpr std::size_t kBytes = 1000;
    const RecentRate::Clock::time_point start{};
    const struct {
        RecentRate::Clock::duration after;
        double bytesPerSecond;
    } cases[] = {
        {250ms, 4000.0},
        {500ms, 2000.0},
        {1s, 1000.0},
        // A quarter of the span before is within a second of now.
        {1250ms, 750.0},
        {1750ms, 250.0},
        {2s, 0.0},
        {10s, 0.0},
    };
    for (const auto& [after, bytesPerSecond] : cases) {
        SCOPED_TRACE(testing::PrintToString(after.count()));
        RecentRate rate(start);
        rate.add(kBytes, start);
        EXPECT_DOUBLE_EQ(rate.bytesPerSecond(start + after), bytesPerSecond);
    }
}

TEST(RecentRate, AddsWhatComesInEachSpan) {
    const RecentRate::Clock::time_point start{};
    RecentRate rate(start);
    rate.add(400, start);
    rate.add(600, start + 900ms);
    rate.add(200, start + 1500ms);
    // Half of the first span's 1,000 bytes, and all of the second's.
    EXPECT_DOUBLE_EQ(rate.bytesPerSecond(start + 1500ms), 700.0);
    // Far past a span with nothing: what came before is forgotten.
    rate.add(100, start + 5s);
    EXPECT_DOUBLE_EQ(rate.bytesPerSecond(start + 5s), 100.0);
}

}  // namespace
