/*
 * Checks that copies of a run-once callable share their state, which must be marked as used before
 * the function runs, since the function calls it again.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/OnlyOnce.h"

namespace engine {
namespace {

TEST(OnlyOnce, RunsForTheFirstCallOfAnyCopyAndNotAgainFromWithin) {
    int runs = 0;
    std::optional<OnlyOnce> once;
    once.emplace([&] {
        ++runs;
        (*once)();
    });
    const OnlyOnce copy = *once;
    EXPECT_TRUE(copy.isPending());

    copy();
    (*once)();
    copy();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(once->isPending());
}

}  // namespace
}  // namespace engine
