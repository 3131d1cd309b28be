/*
 * Checks how Share objects draw on one Budget: a take that does not fit returns false and leaves
 * the amount held as it was, and a Share that ends gives back what it still holds.
 */
#include <gmock/gmock.h>

#include "server/Budget.h"

namespace {

using server::Budget;

constexpr std::size_t kLarge = std::size_t{1} << 20;
// Room for exactly two large takes, 2 MiB, beside the part kept for small ones. A third large take
// is refused although that part is still free.
constexpr std::size_t kTotal = Budget::kKeptForSmall + 2 * kLarge;

TEST(ServerBudget, KeepsAPartForSmallTakesThatLargeOnesCannotFill) {
    Budget budget(kTotal);
    Budget::Share large(budget);
    EXPECT_TRUE(large.take(kLarge));
    EXPECT_TRUE(large.take(kLarge));
    EXPECT_FALSE(large.take(kLarge));
    EXPECT_EQ(large.held(), 2 * kLarge);

    Budget::Share small(budget);
    EXPECT_TRUE(small.take(Budget::kSmallTake));
    EXPECT_FALSE(small.take(Budget::kKeptForSmall));
}

TEST(ServerBudget, GivesBackWhatAShareHeldWhenItEnds) {
    Budget budget(kTotal);
    {
        Budget::Share first(budget);
        ASSERT_TRUE(first.take(2 * kLarge));
        // The first share keeps 1 MiB of its 2, so the second gets one large take and is refused
        // another.
        first.giveBack(kLarge);
        Budget::Share second(budget);
        EXPECT_TRUE(second.take(kLarge));
        EXPECT_FALSE(second.take(kLarge));
    }
    Budget::Share after(budget);
    EXPECT_TRUE(after.take(2 * kLarge));
}

TEST(ServerBudget, CallsALoadOverOnceALargeLoadIsAllGivenBack) {
    int loadsOver = 0;
    Budget budget(Budget::kKeptForSmall + 2 * Budget::kLoadWorthGivingBack, [&] { ++loadsOver; });
    {
        Budget::Share first(budget);
        Budget::Share second(budget);
        ASSERT_TRUE(first.take(Budget::kLoadWorthGivingBack));
        ASSERT_TRUE(second.take(Budget::kLoadWorthGivingBack));
        first.giveBack(Budget::kLoadWorthGivingBack);
        EXPECT_EQ(loadsOver, 0) << "the second still holds its part";
    }
    EXPECT_EQ(loadsOver, 1);
    // Small calls that come and go between loads are not one.
    for (int call = 0; call < 100; ++call) {
        Budget::Share small(budget);
        ASSERT_TRUE(small.take(Budget::kSmallTake));
    }
    EXPECT_EQ(loadsOver, 1);
}

}  // namespace
