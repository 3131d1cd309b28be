/*
 * Pins exact outputs of the random generator and the shuffle, since another sequence would deal
 * seeded levels differently.
 */
#include <gmock/gmock.h>

#include <random>

#include "board/model/RandomObject.h"
#include "board/model/RandomSource.h"

namespace {

using testing::ElementsAre;

TEST(RandomObject, DealsTheNumbersThatSeededLevelsRelyOn) {
    RandomObject random;
    EXPECT_THAT((std::array{random.rand(), random.rand(), random.rand()}), ElementsAre(38, 7719, 21238));

    random.randSeed(1);
    // The larger bound may come first, and equal bounds still use up a draw, so the plain call
    // below is the third.
    EXPECT_EQ(random.rand(6, 1), 6);
    EXPECT_EQ(random.rand(3, 3), 3);
    EXPECT_EQ(random.rand(), 6334) << "each draw is one step";
}

TEST(PortableShuffle, GivesOneOrderWithEveryLibrary) {
    std::vector numbers{0, 1, 2, 3, 4};
    portableShuffle(numbers, std::minstd_rand(1));
    EXPECT_THAT(numbers, ElementsAre(2, 1, 4, 0, 3));
}

}  // namespace
