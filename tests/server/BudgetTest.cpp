#include <gmock/gmock.h>

#include "server/Budget.h"

namespace {

using server::Budget;

constexpr std::size_t kLarge = std::size_t{1} << 20;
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
        first.giveBack(kLarge);
        Budget::Share second(budget);
        EXPECT_TRUE(second.take(kLarge));
        EXPECT_FALSE(second.take(kLarge));
    }
    Budget::Share after(budget);
    EXPECT_TRUE(after.take(2 * kLarge));
}

}  // namespace
