/*
 * Plays the board through touches at points of the screen: presses, drags, swaps and boosters that
 * are aimed, refused or cancelled. Most tests send touches to the level that the fixture opens,
 * let the board settle, and then compare the board, the sprites and what the screen object
 * recorded, such as texts, cleared masks and boosters taken.
 */
#include "player/GameData.h"
#include "support/board_view/BoardViewTest.h"
#include "tiles/TileSprite.h"

using engine::TouchPhase;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Interaction : public support::BoardViewTest {
protected:
    // Row 0 offers one sure match by a swap of its last two pieces. The other rows hold what the
    // tests need to be refused: snow at {1, 3} and an ingredient at {3, 0}.
    Interaction() { open({"R R G  R", "B Y O  S", "R G Bw> P", "I . .  ."}); }

    // Shows that nothing is left over from the aiming. It expects exactly one step, so no move may
    // have been counted before it.
    void expectNormalPlay() {
        dragSwap({0, 3}, {0, 2});
        ASSERT_TRUE(settle());
        EXPECT_EQ(board().stepCount, 1);
        EXPECT_EQ(oddities(), "");
    }

    static constexpr Vec2 kBesideTheBoard{360, 20};
};

TEST_F(Interaction, APointOnABorderBelongsToTheUpperAndTheLeftCell) {
    // With a scale of 1 and no offset, points in the view and on the screen are the same.
    view().setScale(1);
    view().setPosition({0, 0});
    const Vec2 centre = GameBoardView::getGameItemPosInView({3, 3});
    // A cell is 70 units wide, so 35 to the right and 35 down is exactly its corner. One unit more
    // belongs to {4, 4}.
    EXPECT_EQ(view().touchAt(centre + Vec2{35, -35}), (IntCoord{3, 3}));
    EXPECT_EQ(view().touchAt(centre + Vec2{36, -36}), (IntCoord{4, 4}));
}

TEST_F(Interaction, APressedPieceSwellsUntilItIsLetGoEvenIfTouchesStopCounting) {
    touch(TouchPhase::Began, pointOf({0, 0}));
    tick(12);
    EXPECT_FLOAT_EQ(spriteAt({0, 0})->getScaleX(), 1.2f);
    EXPECT_GT(spriteAt({0, 0})->getLocalZOrder(), spriteAt({0, 1})->getLocalZOrder());

    // Touches are turned off while the piece is held. The finger's later events must still let it
    // go, yet the drag below, which would make a match, must start nothing.
    view().setTouchEnable(false);
    touch(TouchPhase::Moved, pointOf({1, 0}));
    touch(TouchPhase::Ended, pointOf({1, 0}));
    dragSwap({0, 3}, {0, 2});
    EXPECT_TRUE(board().takesInput());
    EXPECT_EQ(oddities(), "");
}

TEST_F(Interaction, ADragPassesOverWhatCannotBeSwapped) {
    touch(TouchPhase::Began, pointOf({0, 3}));
    // The path leads over the snow and then diagonally before it reaches {0, 2}, the first cell
    // that can be swapped with {0, 3}. Only that swap counts.
    for (IntCoord over : {IntCoord{1, 3}, {1, 2}, {0, 2}}) touch(TouchPhase::Moved, pointOf(over));
    ASSERT_TRUE(settle());
    EXPECT_EQ(board().stepCount, 1);
    EXPECT_GT(screen.scoreRefreshes, 0);
}

TEST_F(Interaction, ASwapThatDoesNotStandBringsBothPiecesBack) {
    // An ordinary piece travels the full 70 units to the next cell before it returns. The one at
    // {2, 2} gets only a quarter of the way, 17.5.
    for (const auto& [from, reach] : {std::pair{IntCoord{2, 0}, 70.f}, {{2, 2}, 17.5f}}) {
        const engine::RefPtr<TileSprite> piece = spriteAt(from);
        const float home = cell(from).centre().x;
        float furthest = 0;
        dragSwap(from, from + IntCoord{0, 1});
        tickUntil([&] {
            furthest = std::max(furthest, piece->getPosition().x - home);
            // The board also takes input before the swap has begun, so the piece must have moved
            // before the wait may end.
            return furthest > 0 && board().takesInput();
        });
        EXPECT_NEAR(furthest, reach, 0.01f);
        EXPECT_EQ(spriteAt(from), piece.get());
        EXPECT_EQ(oddities(), "");
    }
    EXPECT_EQ(board().stepCount, 0);
}

TEST_F(Interaction, ABoosterKeepsAimingUntilItIsGivenACellItCanUse) {
    ASSERT_TRUE(view().showUseProp(PropId::Hammer));
    tap(pointOf({3, 0}));
    // The message comes after about half a second, and the mask stays because the booster is still
    // being aimed.
    EXPECT_NEAR(tickUntil([&] { return !screen.texts.empty(); }), 30, 2);
    EXPECT_THAT(screen.texts, ElementsAre("Can't use it here"));
    EXPECT_EQ(screen.masksCleared, 0);

    tap(pointOf({1, 3}));
    EXPECT_EQ(screen.masksCleared, 1);
    EXPECT_THAT(screen.propsTaken, ElementsAre(PropId::Hammer));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(board().itemAt({1, 3}).is(GameItemType::Snow));
    EXPECT_EQ(oddities(), "");
}

TEST_F(Interaction, ABoosterThatTheBoardRefusesEndsTheAimingAndCostsNothing) {
    ASSERT_TRUE(view().showUseProp(PropId::Hammer));
    board().addScoreAction(10, {0, 0}, 1);  // Any record on the general list bars boosters.
    tap(pointOf({0, 0}));
    EXPECT_EQ(screen.masksCleared, 1);
    EXPECT_THAT(screen.propsTaken, IsEmpty());
    expectNormalPlay();
}

TEST_F(Interaction, TheDragThatCancelsABoosterSwapsNothing) {
    // This tap selects a piece that could be swapped with {0, 2}. The drag that cancels the
    // booster ends on that very cell and must not complete the swap.
    tap(pointOf({0, 3}));
    ASSERT_TRUE(view().showUseProp(PropId::CrossBlast));
    touch(TouchPhase::Began, kBesideTheBoard);
    touch(TouchPhase::Moved, pointOf({0, 2}));
    touch(TouchPhase::Ended, pointOf({0, 2}));
    EXPECT_TRUE(board().takesInput());
    EXPECT_EQ(screen.masksCleared, 1);
    expectNormalPlay();
}

TEST_F(Interaction, TheSwapBoosterExchangesTwoPiecesThatMatchNothing) {
    const TileSprite* red = spriteAt({2, 0});
    ASSERT_TRUE(view().showUseProp(PropId::ForceSwap));
    // One of the two cells holds snow, so the exchange is refused with a message and the aiming
    // goes on.
    drag(pointOf({1, 3}), pointOf({0, 3}));
    tick(32);
    EXPECT_EQ(screen.texts.size(), 1u);

    dragSwap({2, 0}, {2, 1});
    ASSERT_TRUE(settle());
    EXPECT_EQ(spriteAt({2, 1}), red);
    EXPECT_EQ(board().itemAt({2, 1}).color, Colour::Red);
    // The exchange is paid for with the booster and does not count as a move.
    EXPECT_EQ(board().stepCount, 0);
    EXPECT_EQ(oddities(), "");
}

TEST_F(Interaction, OnlyABlasterOrAWrapCanBeSetOffWhereItStands) {
    open({"R- G @ Y"});
    // The count carries over from one target to the next, so the blaster, the one that does go
    // off, has to come last.
    for (const auto& [target, moves] : {std::pair{kNoCell, 0}, {{0, 1}, 0}, {{0, 2}, 0}, {{0, 0}, 1}}) {
        view().touchLineWrapItem(target);
        ASSERT_TRUE(settle());
        EXPECT_EQ(board().stepCount, moves);
    }
    EXPECT_EQ(oddities(), "");
}

TEST_F(Interaction, BoostersChosenBeforeTheLevelAreShownAndSpent) {
    GameData::instance().prevPropSelection = {{PropId::StartWrap, true}, {PropId::StartLine, false}};
    ASSERT_TRUE(board().usePrevProps());
    ASSERT_TRUE(settle());
    EXPECT_NE(view().cells().findTileSprite(TileConst::Wrap, ItemSpriteType::Item), nullptr);
    // The choice is spent once it has been used, so it will not be applied to the next level as
    // well.
    EXPECT_FALSE(GameData::instance().prevPropSelection[PropId::StartWrap]);
    EXPECT_EQ(oddities(), "");
}

}  // namespace
