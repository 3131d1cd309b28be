// Where the board stands, how it comes and goes, and what it shows on the way.

#include "board/modes/DigMoveMode.h"
#include "board_view/effects/CommonEffect.h"
#include "board_view/effects/DigScroll.h"
#include "board_view/frame/BoardFrame.h"
#include "component/animation/AniPlayer.h"
#include "component/particles/ParticleGroup.h"
#include "engine/io/FileSystem.h"
#include "player/GameData.h"
#include "support/board_view/BoardViewTest.h"
#include "support/files/TempDir.h"
#include "tiles/TileSprite.h"
#include "tiles/ZOrder.h"

using engine::Node;
using engine::Vec2;
using testing::IsEmpty;

namespace {

const BoardSetup kAsDrawn{.spareMove = false};
const Rows kFull(kBoardSize, ". . . . . . . . .");
const BoardSetup kDealt{.refill = true, .deal = true, .spareMove = false};

class BoardViewLook : public support::BoardViewTest {
protected:
    // Counts direct children of the view only; a sprite that has been moved into a clip node is
    // not among them.
    int childrenAt(int z) const {
        return static_cast<int>(std::ranges::count_if(view().getChildren(),
                                                      [z](const Node* child) { return child->getLocalZOrder() == z; }));
    }
    // Gives the first child of the kind in drawing order, or null if there is none. Tests also
    // wait for that null to learn that an effect has removed itself.
    template <class Kind>
    Kind* childOfKind() const {
        for (Node* child : view().getChildren()) {
            if (auto* found = dynamic_cast<Kind*>(child)) return found;
        }
        return nullptr;
    }
};

TEST_F(BoardViewLook, TheUsedCellsAreFittedToTheScreenOneRowAboveTheMiddleOfTheirBand) {
    create(levelFrom(kFull, kDealt), 1);
    // Nine columns of 70 units make 630, which are stretched to 708 on the screen.
    EXPECT_FLOAT_EQ(GameData::instance().boardScale, 708 / 630.f);
    EXPECT_NEAR(pointOf({4, 4}).x, 360, 0.01);
    // Row 4 is the middle of nine, yet it is row 5 that lies at y 580, the middle of the band: the
    // board stands one row higher.
    EXPECT_NEAR(pointOf({5, 4}).y, 580, 0.01);

    create(levelFrom({"# # # # # # #", "# # . . . . .", "# # . . . . .", "# # . . . . ."}, kAsDrawn), 1);
    // The used columns are 2 to 6, five of 70 units, hence 350. The fit is then reduced by 0.95
    // four times, which gives about 1.648.
    EXPECT_NEAR(view().getScaleX(), 708 / 350.0 * 0.95 * 0.95 * 0.95 * 0.95, 0.001);
    // Column 4 is the middle of the used columns 2 to 6, so it is they that are centred. The touch
    // below must come back to its cell through the same scale and offset.
    EXPECT_NEAR(pointOf({2, 4}).x, 360, 0.01);
    EXPECT_EQ(view().touchAt(pointOf({3, 6})), (IntCoord{3, 6}));
}

TEST_F(BoardViewLook, TheRimRunsRoundTheFloorAndItsHoles) {
    struct Case {
        Rows rows;
        int floors;
        int rimPieces;
    };
    // A lone cell takes 12 rim pieces. A ring of eight takes 28 round the outside and 4 in its
    // hole. Two cells that meet at a corner take 20, four fewer than two lone cells would.
    for (const Case& each :
         {Case{{"# #", "# ."}, 1, 12}, Case{{". . .", ". # .", ". . ."}, 8, 28 + 4}, Case{{". #", "# ."}, 2, 20}}) {
        create(levelFrom(each.rows, kAsDrawn), 1);
        // Floors and rim pieces share one z order, so the count has to cover both.
        EXPECT_EQ(childrenAt(z_order::kFloor), each.floors + each.rimPieces) << each.rows[0];
    }
}

TEST_F(BoardViewLook, NothingMovesUntilTheOpeningAndNothingShowsAfterTheClosing) {
    create(levelFrom(kFull, kDealt), 1);
    view().setTouchEnable(true);
    // Enabling touches does not start the opening: after 30 ticks the pieces are still transparent
    // and the board still refuses input.
    tick(30);
    EXPECT_EQ(spriteAt({4, 4})->getOpacity(), 0);
    EXPECT_FALSE(board().takesInput());

    bool done = false;
    view().showOpening([&] { done = true; });
    tick(20);
    // The middle of the board is ahead of the corner, so the pieces do not all fade in together.
    EXPECT_GT(spriteAt({4, 4})->getOpacity(), spriteAt({0, 0})->getOpacity());
    // The opening lasts 65 ticks, and 20 of them have already gone by.
    EXPECT_NEAR(tickUntil([&] { return done; }), 65 - 20, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(oddities(), "");

    // The flag is still true from the opening and would end the next wait at once.
    done = false;
    view().showClosing([&] { done = true; });
    EXPECT_NEAR(tickUntil([&] { return done; }), 90, 1);
    for (const Node* child : view().getChildren()) EXPECT_EQ(child->getOpacity(), 0);
}

TEST_F(BoardViewLook, TheHintMarksAMoveAndGoesWhenThePlayerActs) {
    open({"R R G R"}, kAsDrawn);
    // A second is 60 ticks here, so the hint may appear only after more than eight seconds without
    // a move.
    ASSERT_GT(tickUntil([&] { return childrenAt(z_order::kBlast) == 1; }), 8 * 60);
    film("hint", 2, 20);
    // The mark sits midway between the two cells whose swap lines up three reds. It is the view's
    // last child because it was added last.
    EXPECT_EQ(view().getChildren().back()->getPosition(), (cell({0, 2}).centre() + cell({0, 3}).centre()) / 2.f);
    // Swapping two reds matches nothing, so the hint goes because the player acted and not because
    // a match was made.
    dragSwap({0, 0}, {0, 1});
    EXPECT_EQ(childrenAt(z_order::kBlast), 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(oddities(), "");
}

TEST_F(BoardViewLook, ItemsAreClippedAtProducersAndPortals) {
    open({".p .p # .] .p", ".  .[ # .  .", ".  #  # R  .", "#  #  # R  .", "#  #  # G  R"}, kAsDrawn);
    const TileSprite* traveller = spriteAt({1, 1});
    // This brings a third red under the two in column 3. When they burst the column falls, and its
    // top cell takes the piece at {1, 1} through the portal.
    dragSwap({4, 4}, {4, 3});
    ASSERT_GT(tickUntil([&] { return spriteAt({0, 3}) == traveller; }), 0);
    EXPECT_EQ(childrenAt(zOrderOf(ItemSpriteType::EntranceClip)), 1);
    // While it comes through, the sprite hangs in another node than the view, which is how it can
    // be cut off at the cell's edge. It already belongs to {0, 3} but is still drawn above that
    // cell's centre.
    EXPECT_NE(traveller->getParent(), &view());
    EXPECT_GT(traveller->getPosition().y, cell({0, 3}).centre().y);
    EXPECT_NE(spriteAt({0, 1})->getParent(), &view()) << "the producer has made the next";
    film("portal", 8, 2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(oddities(), "");
}

TEST_F(BoardViewLook, ABeltCarriesItsLoadOnAndThroughItsPortals) {
    open({"R R G R", "Gb>) Lb> .i2b> Rb>("});
    // Both sprites are looked up before the move, so that the comparisons at the end prove that
    // the same sprites were carried on and not replaced by new ones.
    const TileSprite* lock = spriteAt({1, 1}, ItemSpriteType::Lock);
    const TileSprite* last = spriteAt({1, 3});
    dragSwap({0, 3}, {0, 2});
    ASSERT_GT(tickUntil([&] { return childrenAt(zOrderOf(ItemSpriteType::TransportClip)) == 2; }), 0);
    film("belt", 4, 14);
    ASSERT_TRUE(settle());
    EXPECT_EQ(spriteAt({1, 2}, ItemSpriteType::Lock), lock);
    // The load of the last cell leaves the belt there and comes back on at the first.
    EXPECT_EQ(spriteAt({1, 0}), last);
    EXPECT_EQ(oddities(), "");
}

TEST_F(BoardViewLook, AnIngredientDropsIntoItsBasketAndIsThenCredited) {
    open({"I  .  .  .", "Re Re Ge R"},
         {.mode = GameModeId::DropDown, .orders = {}, .edit = [](LevelGameData& level) { level.ingredients = 2; }});
    // The last cell of the row carries no exit mark in the drawing, so it gets no basket.
    EXPECT_EQ(view().frame().basketAt({1, 3}), nullptr);
    // The swap lines up three reds in row 1. Once they burst, the ingredient above {1, 0} can fall
    // onto an exit.
    dragSwap({1, 3}, {1, 2});
    ASSERT_GT(tickUntil([&] { return !view().cells().findTileSprite(TileConst::Ingredient, ItemSpriteType::Item); }),
              0);
    // The sprite goes first and the target follows later, so this must be checked before filming,
    // which plays another 40 ticks.
    EXPECT_FALSE(screen.targetsShown.contains(order::kIngredient));
    film("basket", 8, 5);
    EXPECT_EQ(screen.targetsShown[order::kIngredient], 1);
}

TEST_F(BoardViewLook, TheGroundScrollsInPlaceOfTheHiddenCells) {
    // Eight rows here and four of ground make twelve, three more than the board shows. Those three
    // are the distance of the scroll timed at the end.
    Rows rows(kBoardSize - 1, ". . . . . . . . .");
    rows[4] = "R R G R . . . . .";
    rows.insert(rows.end(),
                {"D D2 D3 J D D D D D", "D J2 D D2 D2 J3 D D D", "D3 D3 J D D D D2 D2 J", "D D D D J D D D D"});
    create(levelFrom(rows, {.mode = GameModeId::DigMove, .orders = {}, .refill = true, .spareMove = false}), 1);
    ASSERT_NE(childOfKind<DigScroll>(), nullptr);
    EXPECT_TRUE(childOfKind<DigScroll>()->isShown());
    EXPECT_FALSE(spriteAt({0, 0})->isVisible());
    film("dig_preview", 4, 12);

    // The preview starts when the level is created and has to be gone before the opening is asked
    // for.
    ASSERT_GT(tickUntil([&] { return !childOfKind<DigScroll>(); }), 0);
    view().showOpening({});
    view().setTouchEnable(true);
    ASSERT_TRUE(settle());

    bool scrolled = false;
    // The cast relies on the level having been created in DigMove mode.
    ASSERT_TRUE(static_cast<DigMoveMode&>(*board().gameMode).checkScrollDigGround([&] { scrolled = true; }));
    EXPECT_FALSE(spriteAt({0, 0})->isVisible());
    film("dig_scroll", 4, 10);
    // Three rows at 18 ticks each make 54. Filming has used 4 times 10 of them, which leaves about
    // 14 to wait for.
    EXPECT_NEAR(40 + tickUntil([&] { return scrolled; }), 3 * 18, 1) << "three rows, at 0.3 s each";
    EXPECT_EQ(oddities(), "");
}

TEST_F(BoardViewLook, EveryBoosterHasItsAnimation) {
    const std::pair<PropId, const char*> boosters[]{{PropId::Hammer, "mallet"},  {PropId::CrossBlast, "cross"},
                                                    {PropId::WrapBlast, "burr"}, {PropId::ColourBlast, "wand"},
                                                    {PropId::ForceSwap, "swap"}, {PropId::Reshuffle, "pinwheel"}};
    for (const auto& [id, name] : boosters) {
        // A fresh level for each booster keeps the damage done by one from affecting the next.
        open(Rows(5, ". . . . ."), kDealt);
        ASSERT_TRUE(view().useProp(id, {2, 2}, {2, 3})) << name;
        // The burr is filmed for 12 times 13, or 156 ticks, and the others for 68.
        film(name, id == PropId::WrapBlast ? 12 : 4, id == PropId::WrapBlast ? 13 : 17);
        ASSERT_TRUE(settle()) << name;
        EXPECT_EQ(oddities(), "") << name;
    }
    EXPECT_THAT(missingArt(), IsEmpty());
}

TEST_F(BoardViewLook, TheBurrBombLeapsFromTheMiddleOfTheScreenTowardsItsCell) {
    // Of five columns, 1 lies left of the middle and 3 right of it. The two sides use different
    // throws, so both are tried.
    for (const auto& [col, throwId] : {std::pair{1, 0}, {3, 1}}) {
        open(Rows(5, ". . . . ."), kDealt);
        ASSERT_TRUE(view().useProp(PropId::WrapBlast, {2, col}));
        tick(2);
        // The bomb is a child of the scene and not of the board's view, so it is the scene's last
        // child while it flies. The particles are in the view, at the target cell from the start.
        const auto* bomb = dynamic_cast<cc::AniPlayer*>(scene().getChildren().back().get());
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->getPosition(), (Vec2{360, 640}));
        EXPECT_EQ(bomb->getPlayer()->getActionID(), throwId);
        ASSERT_NE(childOfKind<cc::ParticleGroup>(), nullptr);
        EXPECT_EQ(childOfKind<cc::ParticleGroup>()->getPosition(), cell({2, col}).centre());
        ASSERT_TRUE(settle());
        EXPECT_EQ(scene().getChildren().back(), &view());
    }
}

TEST_F(BoardViewLook, APieceThatChangesInMidFallIsDrawnOnTopUntilItIsAtRest) {
    open({"G . . .", "R R Y R"});
    dragSwap({1, 3}, {1, 2});
    // The reference is to the data of the cell and not of a piece. It reads red at first and turns
    // green once the piece from above has been handed to this cell, which is still in mid fall.
    GameItemData& falling = board().itemAt({1, 0});
    ASSERT_GT(tickUntil([&] { return falling.color == Colour::Green; }), 0);
    // The change is made by hand, with needUpdate raised alongside it, and one tick must be enough
    // for the sprite to move to the upper layer.
    falling.special = Special::Wrap;
    falling.needUpdate = true;
    tick();
    EXPECT_EQ(spriteAt({1, 0})->getLocalZOrder(), z_order::kBornFalling);
    ASSERT_TRUE(settle());
    EXPECT_EQ(oddities(), "");
}

TEST_F(BoardViewLook, MergesThatOverlapEachEnd) {
    int ended = 0;
    // Each effect starts three ticks after the one before, so they overlap. The last has no cells
    // at all and must still call back, or whoever waits for it would wait for good.
    for (const std::vector<IntCoord>& cells : {std::vector<IntCoord>{{0, 1}, {0, -1}}, {{1, 0}}, {}}) {
        scene().addChild(CommonEffect::buildMixSpecialAnim(cells, [&] { ++ended; }));
        tick(3);
    }
    tick(15);
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(scene().countNodes(), 2);
}

TEST_F(BoardViewLook, ThePointsOfAMatchFloatUpFromItsCellOnceItsPiecesHaveBurst) {
    open({"R R G R", "B Y B Y"}, kAsDrawn);
    dragSwap({0, 3}, {0, 2});
    const int burst = tickUntil([&] { return !screen.texts.empty(); });
    // The text must not appear along with the swap: at least ten ticks have to pass first.
    EXPECT_GE(burst, 10);
    ASSERT_TRUE(settle());
    // There was one match, so a single text carries the whole score.
    EXPECT_THAT(screen.texts, testing::ElementsAre("+" + std::to_string(board().totalScore)));
    EXPECT_THAT(screen.textColours, testing::ElementsAre(Colour::Red));
}

TEST_F(BoardViewLook, ARecordIsAnsweredWhenItsSpriteIsMissingOrIsRemovedInMidStep) {
    // First the sprite is gone before its record starts, then it is taken away while it is
    // playing. In both cases the record must be answered, or the board would never settle.
    for (const bool inMidStep : {false, true}) {
        open({"Rm Rm G R"});
        if (!inMidStep) cell({0, 0}).removeItemSprite(ItemSpriteType::Moss);
        TileSprite* moss = spriteAt({0, 1}, ItemSpriteType::Moss);
        dragSwap({0, 3}, {0, 2});
        if (inMidStep) {
            ASSERT_GT(tickUntil([&] { return !moss->isIdle(); }), 0);
            // The pointer does not own the sprite, so it is not used again after this.
            moss->removeFromParent();
        }
        EXPECT_TRUE(settle());
    }
}

TEST_F(BoardViewLook, APraiseAndARevivePlayOnTheScreenAndGo) {
    open(kFull, kDealt);
    const auto childrenBefore = scene().getChildren().size();
    screen.playComboPraise("combo_5", "combo_02");
    EXPECT_NE(scene().getChildByTag(BoardViewScreen::kPraiseTag), nullptr);
    film("praise", 4, 12);

    // The end is set by hand to reach the revive without playing a level out.
    board().setGamePlayStatus(GamePlayStatus::Ended);
    board().resurrect(5);
    film("revive", 4, 30);
    // After 120 ticks of the animation the game is still ended: the revive is counted only later.
    EXPECT_EQ(board().gamePlayStatus, GamePlayStatus::Ended);
    EXPECT_GT(tickUntil([&] { return GameData::instance().reviveCount == 1; }), 0);
    EXPECT_GT(tickUntil([&] { return scene().getChildren().size() == childrenBefore; }), 0);
    EXPECT_THAT(missingArt(), IsEmpty());
}

TEST_F(BoardViewLook, ARevivePlaysOnWhenItsAnimationCannotBeMade) {
    // The order asks for four reds but the row holds three, and there is one move. The swap clears
    // three, so the level ends one short.
    open({"R R G R Y* B% P"}, {.orders = {{order::pieces(Colour::Red), 4}}, .moves = 1});
    dragSwap({0, 3}, {0, 2});
    ASSERT_TRUE(settle());
    ASSERT_EQ(board().gamePlayStatus, GamePlayStatus::Ended);

    // With no content to read from, the fly-in's skeleton cannot be made.
    const support::TempDir noContent;
    const std::string contentRoot = engine::FileSystem::instance().contentRoot();
    engine::FileSystem::instance().setContentRoot(noContent.path());
    board().resurrect(5);
    // The content root is shared by the whole program, so it is put back as soon as the revive has
    // been started.
    engine::FileSystem::instance().setContentRoot(contentRoot);

    EXPECT_THAT(missingArt(), testing::Contains(testing::HasSubstr("plusmovement")));
    // Zero ticks are allowed, since without an animation the revive may have been counted already.
    EXPECT_GE(tickUntil([&] { return GameData::instance().reviveCount == 1; }), 0);
    EXPECT_TRUE(settle());
    EXPECT_TRUE(board().takesInput());
    EXPECT_EQ(board().moveCount, 5);
}

}  // namespace
