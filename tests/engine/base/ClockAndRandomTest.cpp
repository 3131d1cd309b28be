/*
 * Checks that game time follows the ticks, and that random outcomes depend on the seed alone and
 * not on draws made for looks.
 */
#include <set>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using ClockTest = support::EngineTest;
using RandomTest = support::EngineTest;

TEST_F(ClockTest, OnceSetItFollowsTheTicksAndCanBeMoved) {
    Clock& clock = Clock::instance();
    EXPECT_NEAR(clock.now(), std::time(nullptr), 5);

    clock.set(1'000'000);
    // At 60 ticks a second, 119 are 1.98 s, which now() rounds down to 1.
    tick(119);
    EXPECT_EQ(clock.now(), 1'000'001);
    tick();
    clock.shift(-10);
    EXPECT_EQ(clock.nowMilliseconds(), 999'992'000);
}

TEST_F(RandomTest, ASeedFixesTheOutcomesWhateverIsDrawnForLooks) {
    Random::seed(0);
    EXPECT_EQ(Random::outcomes().next(), 0x7110541c);
    Random::looks().next();
    EXPECT_EQ(Random::outcomes().next(), 0x373c4f35);

    std::set<int> seen;
    // Bounds may come in either order, and both are included.
    for (int draw = 0; draw < 100; ++draw) seen.insert(Random::looks().between(2, -1));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

}  // namespace
}  // namespace engine
