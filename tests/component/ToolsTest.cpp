/*
 * Pins the edge cases of the framework's text helpers: split keeps empty pieces, and a number ends
 * at the first character that does not fit.
 */
#include "component/Tools.h"

#include <gmock/gmock.h>

namespace cc {
namespace {

using testing::ElementsAre;

TEST(FrameworkTools, SplitKeepsEmptyPiecesAndCutsAtEverySeparator) {
    EXPECT_THAT(Tools::split("a|b;;c|", "|;"), ElementsAre("a", "b", "", "c", ""));
    EXPECT_THAT(Tools::split("", "|"), ElementsAre(""));
    EXPECT_THAT(Tools::split("a|b", ""), ElementsAre("a|b"));
}

TEST(FrameworkTools, ANumberIsReadFromTheStartOfItsText) {
    EXPECT_EQ(Tools::toInt(" +12px"), 12);
    EXPECT_EQ(Tools::toInt("px12"), 0);
    EXPECT_EQ(Tools::toFloat("-1.5|2"), -1.5f);
    // This is above 2147483647, so it would not survive a signed 32-bit int.
    EXPECT_EQ(Tools::toUInt("4000000000"), 4'000'000'000u);
    EXPECT_EQ(Tools::toUInt64("5000000000"), 5'000'000'000u);
}

}  // namespace
}  // namespace cc
