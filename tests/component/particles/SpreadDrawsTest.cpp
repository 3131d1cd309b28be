#include "component/particles/emitter/SpreadDraws.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <vector>

namespace cc {
namespace {

/// The draw that stands on step `step` of the grid, counted from -1.
float onGrid(int step) {
    return static_cast<float>(step) / SpreadDraws::kStepsPerUnit - 1;
}

TEST(SpreadDraws, FollowTheirSixteenBitSequence) {
    // The states are seed * 33797 + 1, modulo 65536, of which a draw reads the low 15 bits.
    const std::pair<std::uint16_t, std::vector<int>> cases[] = {
        {0, {1, 1030, 11295}},           // states 1, 33798 and 44063
        {65535, {31740, 23533, 32674}},  // the third state, 65442, has its top bit cut off
        {12345, {21790, 8599, 1012}},    // and here the third, 33780
    };
    for (const auto& [seed, steps] : cases) {
        SpreadDraws draws(seed);
        for (const int step : steps) EXPECT_EQ(draws.next(), onGrid(step)) << seed;
    }
}

TEST(SpreadDraws, VisitEveryStepOfTheirGridTwiceARound) {
    constexpr int kStates = 1 << 16;
    SpreadDraws draws(4321);
    std::map<float, int> timesSeen;
    for (int draw = 0; draw < kStates; ++draw) ++timesSeen[draws.next()];

    ASSERT_EQ(std::ssize(timesSeen), 2 * SpreadDraws::kStepsPerUnit);
    EXPECT_EQ(timesSeen.begin()->first, -1);
    EXPECT_EQ(timesSeen.rbegin()->first, onGrid(2 * SpreadDraws::kStepsPerUnit - 1));
    for (const auto& [draw, times] : timesSeen) {
        EXPECT_EQ(times, 2) << draw;
        const float step = (draw + 1) * SpreadDraws::kStepsPerUnit;
        EXPECT_EQ(step, std::round(step)) << draw;
    }
}

}  // namespace
}  // namespace cc
