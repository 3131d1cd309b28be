/*
 * Plays small boards in each game mode and checks what decides a win, a loss or the remaining
 * targets. Boards are drawn as rows of marks, one per cell, and the setup beside them picks the
 * mode, moves and orders. Most tests make a swap and then read the outcome or the calls that
 * reached the screen; some look into the mode object itself.
 */
#include <gmock/gmock.h>

#include "board/modes/DigMoveMode.h"
#include "board/modes/DropDownMode.h"
#include "board/modes/SeaOrderMode.h"
#include "support/board/TestBoard.h"

namespace {

using testing::ElementsAre;

// The cast to a reference throws std::bad_cast when the board runs another mode, so a wrong setup
// fails the test at once.
template <typename Mode>
Mode& modeOf(TestBoard& play) {
    return dynamic_cast<Mode&>(*play.board().gameMode);
}

TEST(GameMode, StarsAreTheScoreTargetsReached) {
    auto play = boardFrom({"R"});
    // The first target is met at exactly 10 and the third at exactly 30,000, and one point less
    // does not count.
    for (const auto& [score, stars] : {std::pair(9, 0), {10, 1}, {29'999, 2}, {30'000, 3}}) {
        play.board().totalScore = score;
        EXPECT_EQ(play.board().gameMode->getScoreStarLevel(), stars);
    }
}

TEST(MoveMode, WarnsOnceWhenFiveMovesAreLeft) {
    struct : BoardScreen {
        void playRemainFiveMoveEffect() override { ++warnings; }
        int warnings = 0;
    } screen;
    auto play = boardFrom({"R"}, {.moves = 7});
    play.board().setScreen(&screen);

    // Seven moves become 6, 5 and 4. The warning comes at 5 and is not repeated at 4.
    for (int warnings : {0, 1, 1}) {
        play.board().useMoves();
        EXPECT_EQ(screen.warnings, warnings);
    }
}

TEST(OrderMode, WithNoVenomLeftForItsOrderTheNextMoveLosesForGood) {
    auto play = boardFrom({"R R G R Y G Y Y", "V"}, {.orders = {{order::kVenom, 2}}});
    // The reds line up above the only venom and clear it, so one of the two ordered is still owed.
    // The loss is not declared yet.
    play.swap({0, 3}, {0, 2});
    EXPECT_EQ(play.outcome(), Outcome::Playing);

    // Makes a run of three yellows at the end of the row, with no venom left on the board to fill
    // the order.
    play.swap({0, 4}, {0, 5});

    EXPECT_EQ(play.outcome(), Outcome::Lost);
    EXPECT_EQ(play.board().gameMode->failReason, fail_reason::kVenom);
    EXPECT_EQ(play.screen().failFormsShown, 1);
    EXPECT_EQ(play.screen().revivesOffered, 0);
}

TEST(OrderMode, TheVenomRuleGivesNoMoveThatThePlayerLacks) {
    // The swap uses up the only move, so the loss must come now and not wait for a next move.
    auto play = boardFrom({"R R G R", "V"}, {.orders = {{order::kVenom, 2}}, .moves = 1});
    play.swap({0, 3}, {0, 2});
    EXPECT_EQ(play.outcome(), Outcome::Lost);
    EXPECT_EQ(play.screen().failFormsShown, 1);
}

TEST(OrderMode, ABottleKeepsAVenomOrderAlive) {
    // There is no V here from the start, but the bottle Q keeps the order open.
    auto play = boardFrom({"R R G R # Q"}, {.orders = {{order::kVenom, 2}}});
    play.swap({0, 3}, {0, 2});
    EXPECT_EQ(play.outcome(), Outcome::Playing);
}

BoardSetup dropDown(int ingredients, int onScreen) {
    // The lambda copies both numbers, because the setup applies it after this function has
    // returned.
    return {.mode = GameModeId::DropDown, .edit = [=](LevelGameData& level) {
                level.ingredients = ingredients;
                level.numIngredientsOnScreen = onScreen;
            }};
}

TEST(DropDownMode, CollectsAnIngredientThatFallsOrIsSwappedOntoAnExit) {
    // In the first board the run clears the exit cell and the ingredient drops into it. In the
    // second the swap itself puts the ingredient on the exit and completes the reds.
    auto fallen = boardFrom({"I", "Re R G R"}, dropDown(2, 0));
    fallen.swap({1, 3}, {1, 2});
    auto swapped = boardFrom({"R R I Re"}, dropDown(2, 0));
    swapped.swap({0, 2}, {0, 3});

    for (TestBoard* play : {&fallen, &swapped}) {
        // One of two is still owed, yet no ingredient is left on the board.
        EXPECT_THAT(play->board().getTargetList(), ElementsAre(Target{order::kIngredient, 1}));
        EXPECT_EQ(modeOf<DropDownMode>(*play).checkAllIngredientCount(), 0);
        EXPECT_GT(play->score(), 1000);
    }
}

TEST(DropDownMode, StartsWithIngredientsOnItsProducersAsFarAsTheyGo) {
    auto play = boardFrom({"p p R-p .", "e e e   e"}, dropDown(5, 3));
    // Three should be on screen and there are three producers, but the one under the blaster keeps
    // its piece, so only two appear.
    EXPECT_EQ(play.picture()[0], "I I R- .");
}

TEST(DropDownMode, TheRoadOfAnIngredientLeadsThroughPortals) {
    auto play = boardFrom({". ]1", "[1 e", ". ."}, dropDown(1, 0));
    // The road goes down to the portal at {1, 0}, comes out at {0, 1} and ends on the exit below
    // it, not in the last row.
    EXPECT_THAT(modeOf<DropDownMode>(play).findRoad({0, 0}),
                ElementsAre(IntCoord{0, 0}, IntCoord{1, 0}, IntCoord{0, 1}, IntCoord{1, 1}));
}

TEST(LightUpMode, TheLastIceWinsEvenIfItLeavesNoMove) {
    // No spare move is added, so after the match the board has none, and the win must be settled
    // before that matters.
    auto play = boardFrom({"Ri Ri Gi R"}, {.mode = GameModeId::LightUp, .spareMove = false});
    play.swap({0, 3}, {0, 2});
    EXPECT_EQ(play.screen().targetsShown[order::kIce], 0);
    EXPECT_EQ(play.outcome(), Outcome::Won);
}

TEST(SeaOrderMode, ItsOnlyOrderIsTheAnimalsOfItsMap) {
    auto play = boardFrom({"iA1 iA4 i i", "i   i   i i"}, {.mode = GameModeId::SeaOrder});
    const auto& animals = modeOf<SeaOrderMode>(play).seaAnimalList;

    // The setup names no order; the target of 2 comes from the two animals on the map.
    EXPECT_THAT(play.board().getTargetList(), ElementsAre(Target{order::kSeaAnimal, 2}));
    ASSERT_EQ(animals.size(), 2u);
    EXPECT_EQ(animals[0].bottomRight(), (IntCoord{1, 0}));
    EXPECT_EQ(animals[1].bottomRight(), (IntCoord{1, 3}));
}

TEST(DigMoveMode, ScrollsOnlyWhenAskedAndLeavesTheProducersInPlace) {
    Rows rows(kBoardSize - 1, ".");
    // These go below the first kBoardSize - 1 rows, so J is in the last visible row and D2 and D3
    // start out hidden.
    rows.insert(rows.end(), {"J", "D2", "D3"});
    auto play = boardFrom(rows, {.mode = GameModeId::DigMove, .refill = true});
    auto& mode = modeOf<DigMoveMode>(play);
    EXPECT_EQ(mode.getDigGroundMaxRow(), 1);
    EXPECT_EQ((mode.getExtraItemMap(1, 1)[{9, 0}].digGroundLevel), 3);

    bool scrolled = false;
    EXPECT_TRUE(mode.checkScrollDigGround([&] { scrolled = true; }));

    EXPECT_TRUE(scrolled);
    // Both hidden rows have come up, which lifts J from row 8 to row 6. Items take new positions,
    // while the cells and their producers stay.
    EXPECT_EQ(play.typeAt({6, 0}), GameItemType::DigJewel);
    EXPECT_EQ(play.itemAt({8, 0}).position, (IntCoord{8, 0}));
    EXPECT_THAT(play.cellAt({0, 0}).productProperties, ElementsAre(TileConst::Producer));
    EXPECT_FALSE(mode.checkScrollDigGround({})) << "no ground is left";
}

}  // namespace
