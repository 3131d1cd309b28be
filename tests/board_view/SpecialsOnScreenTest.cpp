#include "board/rules/hits/BombItemLogic.h"
#include "component/animation/Spine.h"
#include "support/board_view/BoardViewTest.h"
#include "tiles/TileSprite.h"

namespace {

constexpr IntCoord kFrom{4, 3};
constexpr IntCoord kTo{4, 4};
constexpr int kFilmFrames = 8;
constexpr int kMostDrawCalls = 40;

/// The swap of two cells in the middle of a full board. A red one makes a match there.
struct Swap {
    std::string name;
    std::string from;
    std::string to;
    int ticksBefore;  ///< Until the film starts.
    int ticksApart;
    std::string top = "G";  ///< Red makes the match one of four.
};

const Swap kSwaps[]{
    {"birth", "R", "B", 6, 4, "R"},
    {"match", "R", "B", 6, 3},
    {"row", "R-", "B", 6, 3},
    {"column", "R|", "B", 6, 3},
    {"burr", "R*", "B", 6, 4},
    {"butterfly", "R%", "B", 6, 13},
    {"colour_bomb", "@", "B", 0, 19},
    {"line_line", "G-", "B|", 10, 6},
    {"line_burr", "G-", "B*", 10, 6},
    {"burr_burr", "G*", "B*", 16, 7},
    {"butterfly_line", "G%", "B-", 6, 17},
    {"butterfly_burr", "G%", "B*", 6, 17},
    {"butterfly_butterfly", "G%", "B%", 6, 16},
    {"bomb_line", "@", "B-", 0, 30},
    {"bomb_burr", "@", "B*", 0, 30},
    {"bomb_butterfly", "@", "B%", 0, 36},
    {"bomb_bomb", "@", "@", 0, 33},
};

void PrintTo(const Swap& swap, std::ostream* out) {
    *out << swap.name;
}

Rows boardFor(const Swap& swap) {
    return {". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . " + swap.top + " . . . .",
            ". . . . R . . . .",
            ". . G " + swap.from + " " + swap.to + " . . . .",
            ". . . . R . . . .",
            ". . . . G . . . .",
            ". . . . . . . . .",
            ". . . . . . . . ."};
}

class SpecialsOnScreen : public support::BoardViewTest, public testing::WithParamInterface<Swap> {};

TEST_P(SpecialsOnScreen, PlayOutInFewDrawCallsAndLeaveNothingBehind) {
    const Swap& swap = GetParam();
    open(boardFor(swap), {.refill = true, .spareMove = false});
    dragSwap(kFrom, kTo);
    tick(swap.ticksBefore);
    EXPECT_LE(film(swap.name, kFilmFrames, swap.ticksApart), kMostDrawCalls);

    ASSERT_TRUE(settle());
    EXPECT_EQ(board().stepCount, 1);
    EXPECT_EQ(oddities(), "");
    EXPECT_THAT(missingArt(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Swaps, SpecialsOnScreen, testing::ValuesIn(kSwaps),
                         [](const auto& row) { return row.param.name; });

using ButterflyOnScreen = support::BoardViewTest;

TEST_F(ButterflyOnScreen, CarriesItsLoadToTheCellThatItClaims) {
    open({"G% B- . . .", ". . . . .", ". . . . C3"});
    const IntCoord coin{2, 4};
    dragSwap({0, 0}, {0, 1});
    ASSERT_GE(tickUntil([&] { return board().itemAt(coin).butterflyAimCount == 1; }), 0);

    engine::RefPtr<TileSprite> flier;
    for (engine::Node* child : view().getChildren()) {
        auto* tile = dynamic_cast<TileSprite*>(child);
        if (tile && tile->getKind() == TileConst::Butterfly) flier = tile;
    }
    ASSERT_NE(flier, nullptr);
    EXPECT_EQ(flier->getColour(), Colour::Green);
    EXPECT_NE(flier->getSpine()->getSlotChild("yuansu02"), nullptr);

    ASSERT_GE(tickUntil([&] { return !flier->getParent(); }), 0);
    EXPECT_LT(engine::distance(flier->getPosition(), cell(coin).centre()), 1);
    EXPECT_EQ(board().itemAt(coin).butterflyAimCount, 0);
}

TEST_F(ButterflyOnScreen, EachLandingGivesUpOneClaim) {
    // Deep snow on ice over an animal has hits enough for two butterflies, so both aim at it.
    open({"R% R . R # A2 S3i # ."}, {.mode = GameModeId::SeaOrder});
    const IntCoord snow{0, 6};
    const int& claims = board().itemAt(snow).butterflyAimCount;
    dragSwap({0, 3}, {0, 2});
    ASSERT_GE(tickUntil([&] { return claims == 1; }), 0);
    tickSeconds(0.5f);
    BombItemLogic::bombItemToChange(board(), {0, 8}, Special::Butterfly, {});
    ASSERT_GE(tickUntil([&] { return claims == 2; }), 0);

    ASSERT_GE(tickUntil([&] { return board().itemAt(snow).snow != TileConst::Snow3; }), 0);
    EXPECT_EQ(claims, 1) << "the second butterfly is still on its way";
    ASSERT_TRUE(settle());
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(oddities(), "");
}

using ColourBombOnScreen = support::BoardViewTest;

// The bomb takes red, and the red row blaster that it sets off crosses it before its cell is cleared. The crystal that
// falls in after that stays on the board, and must stay in sight.
TEST_F(ColourBombOnScreen, LeavesWhatFallsIntoItsCellInSight) {
    open({". GX . . .", "@ R . R- ."});
    dragSwap({1, 0}, {1, 1});
    ASSERT_TRUE(settle());
    EXPECT_EQ(board().itemAt({1, 1}).itemType, GameItemType::Crystal);
    EXPECT_THAT(problems(), testing::IsEmpty());
    EXPECT_EQ(oddities(), "");
}

}  // namespace
