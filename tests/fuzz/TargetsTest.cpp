/*
 * Runs each fuzz target over its own seeds, first as they are and then damaged. run() tells
 * whether an input got past the reader, while a crash takes the whole test program down.
 */
#include "fuzz/Targets.h"

#include <gtest/gtest.h>

#include "fuzz/Mutator.h"

namespace {

using FuzzTarget = testing::TestWithParam<const fuzz::Target*>;

constexpr std::size_t kSeedsTried = 20;
constexpr int kMutations = 150;

// A target whose seeds are refused would run for hours and never get past its reader.
TEST_P(FuzzTarget, TakesItsSeeds) {
    const fuzz::Inputs seeds = GetParam()->seeds();
    ASSERT_FALSE(seeds.empty());
    // The step limits this to 20 runs: 100 seeds give a step of 6, and so 17 runs.
    for (std::size_t index = 0; index < seeds.size(); index += 1 + seeds.size() / kSeedsTried) {
        EXPECT_TRUE(GetParam()->run(seeds[index])) << "seed " << index;
    }
}

TEST_P(FuzzTarget, SurvivesDamagedSeeds) {
    const fuzz::Inputs seeds = GetParam()->seeds();
    ASSERT_FALSE(seeds.empty());
    int taken = 0;
    for (int round = 0; round < kMutations; ++round) {
        // Seeds are used in turn, starting over when there are fewer than 150.
        taken += GetParam()->run(fuzz::Mutator(round).mutate(seeds[round % seeds.size()]));
    }
    EXPECT_GT(taken, 0) << "no damaged input got past the reader";
}

INSTANTIATE_TEST_SUITE_P(Each, FuzzTarget, testing::ValuesIn(fuzz::kTargets),
                         [](const auto& info) { return info.param->name; });

}  // namespace
