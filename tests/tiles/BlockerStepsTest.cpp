// What the steps of blockers, floors and mechanisms play, and what they leave behind.

#include "component/animation/Spine.h"
#include "support/board_view/BoardViewTest.h"
#include "tiles/TileSprite.h"
#include "tiles/dig/TileDigGround.h"
#include "tiles/dig/TileDigJewel.h"

namespace {

using engine::RefPtr;
using testing::ElementsAre;
using Names = std::vector<std::string>;
using Layer = ItemSpriteType;

// Gives steps to single tiles, or to those of a board that a test opens, runs their queues to the
// end, and compares the animations played with the level, colour or place that is left.
class BlockerSteps : public support::BoardViewTest {
protected:
    // The reference that is returned keeps the tile readable even if a step takes it out of the
    // scene.
    static RefPtr<TileSprite> place(const TileSprite::Property& property) {
        TileSprite* tile = TileSprite::create(property);
        scene().addChild(tile);
        return tile;
    }

    TileAnimation stepAt(IntCoord from, IntCoord to = {0, 0}) {
        return TileAnimation().setCoord(from, to).setStage(view().cells());
    }

    static std::string playing(const TileSprite& tile) { return tile.getSpine()->getAnimationName(); }
    // Needs a tile that was placed with at least one parameter, as front() on an empty list is
    // undefined.
    static int param(const TileSprite& tile) { return tile.getProperty().params.front(); }

    /// Runs the queue to its end and lists what the first track played, its last pose included.
    static Names finish(const TileSprite& tile) {
        // A name is added only when it differs from the one before, so an animation that plays
        // twice running is listed once. Looking before asking isIdle is what brings the resting
        // pose into the list.
        Names played;
        tickUntil([&] {
            if (tile.getSpine() && (played.empty() || played.back() != playing(tile))) played.push_back(playing(tile));
            return tile.isIdle();
        });
        return played;
    }
};

TEST_F(BlockerSteps, EachHitPlaysTheLevelThatItTakes) {
    using enum TileConst;
    // Snow3 hit twice plays the ends of levels 3 and 2 and rests at level 1. Snow1 has one level
    // to lose, so its second hit plays nothing. LampOfColumn goes the other way, from 2 up to 3,
    // and its two hits raise it by one level only.
    const struct {
        TileSprite::Property tile;
        int hits;
        int levelLeft;
        Names played;
    } cases[]{
        {{Snow3}, 2, 1, {"lv03_dead", "lv02_dead", "lv01_stand"}},
        {{Snow1}, 2, 0, {"lv01_dead"}},
        {{Coin2}, 1, 1, {"dead_02", "stand_01"}},
        {{Ice5}, 1, 4, {"dead_05", "stand_04"}},
        {{FenceLeft1 + 1}, 2, 0, {"dead_02", "dead_01"}},
        {{RafflesiaNew}, 1, 4, {"dead_05", "stand_04"}},
        {{Chest2}, 2, 0, {"box_02_dead", "box_01_dead"}},
        {{Lock}, 1, 0, {"dead_01"}},
        {{BlackCuteBall, 0, false, {2}}, 1, 1, {"stand_to_sleep", "sleep_stand"}},
        {{BlackCuteBall, 0, false, {1}}, 1, 0, {"dead_01"}},
        {{LampOfColumn, 1, false, {2}}, 2, 3, {"magiceye_shu_02to03", "magiceye_shu_03"}},
    };
    for (const auto& each : cases) {
        const RefPtr<TileSprite> tile = place(each.tile);
        tile->broken(TileAnimation().setTimes(each.hits));
        EXPECT_EQ(finish(*tile), each.played);
        // The first animation's name tells which case failed.
        EXPECT_EQ(tile->getLevel(), each.levelLeft) << each.played.front();
    }
}

TEST_F(BlockerSteps, ABatterySettlesWaitingHitsTogetherEvenAfterItWasDyed) {
    const RefPtr<TileSprite> battery = place({TileConst::Battery, int(Colour::Red), false, {9}});
    battery->color(TileAnimation().setColor(Colour::Blue));
    int ended = 0;
    for (int hit = 0; hit < 4; ++hit) battery->broken(TileAnimation().setOnCompleted([&] { ++ended; }));
    // Of the four hits only the first has counted yet: 9 - 1 = 8. The others wait for its
    // animation.
    EXPECT_EQ(param(*battery), 8);

    tickUntil([&] { return ended > 0; });
    // The three waiting hits are taken off in one go: 8 - 3 = 5.
    EXPECT_EQ(param(*battery), 5);
    finish(*battery);
    // Though they were settled together, each hit still makes its own callback.
    EXPECT_EQ(ended, 4);
    EXPECT_EQ(battery->getColour(), Colour::Blue);
}

TEST_F(BlockerSteps, ADandelionGrowsByWaitingChargesInOneGo) {
    const RefPtr<TileSprite> dandelion = place({TileConst::Dandelion, 0, false, {1}});
    // The first charge starts at once and takes level 1 to 2. The other two wait and are then
    // joined, so the dandelion goes from 2 to 4 with the single animation `change_03to04`.
    for (int charge = 0; charge < 3; ++charge) dandelion->active();
    EXPECT_THAT(finish(*dandelion), ElementsAre("change_01to02", "change_03to04", "stand_04"));

    // Four charges at level 4 raise it by one only, to 5, and play one change.
    dandelion->active(TileAnimation().setTimes(4));
    EXPECT_THAT(finish(*dandelion), ElementsAre("change_04to05"));
    EXPECT_EQ(dandelion->getLevel(), 5);
}

TEST_F(BlockerSteps, ADandelionsFlightEndsWhenItsSeedsAreTheCellsSprites) {
    open({"Rd . .", ". . ."});
    const ActionPtr flight = GameBoardActionDataSet::create(GameItemActionType::DandelionSeeds, 0, {0, 0});
    TileSprite& dandelion = *spriteAt({0, 0}, Layer::Dandelion);
    // The action has no coordinates yet, so the tile must be idle without a single tick.
    dandelion.recover(stepAt({0, 0}).setAction(*flight));
    EXPECT_TRUE(dandelion.isIdle()) << "with no target there is nothing to wait for";

    flight->coordList = {{0, 2}, {1, 0}};
    std::vector<Colour> landed;
    // The colours are read inside the callback, because the sprites must be in their cells by
    // then. A look after finish would not notice a callback that came too early.
    dandelion.recover(stepAt({0, 0}).setAction(*flight).setOnCompleted([&] {
        for (IntCoord bed : flight->coordList) landed.push_back(spriteAt(bed)->getColour());
    }));
    finish(dandelion);
    EXPECT_THAT(landed, ElementsAre(Colour::Red, Colour::Red));
}

TEST_F(BlockerSteps, VenomWellsUpInTheCellThatItSpreadsTo) {
    const RefPtr<TileSprite> venom = place({TileConst::Venom});
    // The first coordinate grows from 3 to 4 while y falls by one cell, so the newest child has to
    // lie right below the tile's own skeleton.
    venom->active(TileAnimation().setCoord({3, 3}, {4, 3}));
    EXPECT_EQ(venom->getChildren().back()->getPosition() - venom->getSpine()->getPosition(),
              engine::Vec2(0, -kCellSize));
    finish(*venom);
    EXPECT_EQ(venom->getLocalZOrder(), 0);
}

TEST_F(BlockerSteps, AFlipFloorHidesAndShowsItsItemEveryThirdMove) {
    open({"flip . ."});
    TileSprite& floor = *spriteAt({0, 0}, Layer::FlipFloor);
    std::vector<bool> shown;
    // Each move is played to its end before the item is looked at. The item is still shown after
    // moves 1 and 2, hidden after 3, 4 and 5, and shown again after 6.
    for (int move = 0; move < 6; ++move) {
        floor.active(stepAt({0, 0}));
        finish(floor);
        shown.push_back(spriteAt({0, 0})->isVisible());
    }
    EXPECT_THAT(shown, ElementsAre(true, true, false, false, false, true));
}

TEST_F(BlockerSteps, TheGatesOfABeltShareAColourAndFaceItsEnds) {
    open({"b>)1 b>(1 .", "b<(2 b<)2 ."});
    const auto gate = [&](IntCoord at, Layer end) {
        const TileSprite& sprite = *spriteAt(at, end);
        return std::pair(playing(sprite), int(sprite.getSpine()->getRotation()));
    };
    using testing::Pair;
    // The name carries the number that the two gates of a belt share. The angle goes with the
    // side, not with the kind of gate: both gates in column 0 are at 270 and both in column 1 at
    // 90, although the belts run opposite ways.
    EXPECT_THAT(gate({0, 0}, Layer::ConveyorPortalExit), Pair("t_1", 270));
    EXPECT_THAT(gate({0, 1}, Layer::ConveyorPortalEntrance), Pair("t_1", 90));
    EXPECT_THAT(gate({1, 1}, Layer::ConveyorPortalExit), Pair("t_2", 90));
    EXPECT_THAT(gate({1, 0}, Layer::ConveyorPortalEntrance), Pair("t_2", 270));
}

TEST_F(BlockerSteps, TheExplorerLeavesOffFidgetingToAttackWhatBarsTheRoad) {
    open({"Z r<S E"});
    TileSprite& explorer = *spriteAt({0, 2});
    EXPECT_EQ(explorer.getSpine()->getSkeletonFlipX(), -1);
    // The attack has to interrupt a fidget, so the test first waits for one to begin.
    ASSERT_GT(tickUntil([&] { return playing(explorer) == "stand_special"; }), 0);

    TileState taken = TileState::None;
    explorer.broken(stepAt({0, 2}).setCallback([&](TileState state) { taken = state; }));
    // `stand_special` is not in the list, so the attack cut the fidget short instead of waiting
    // behind it.
    EXPECT_THAT(finish(explorer), ElementsAre("attack", "stand"));
    EXPECT_EQ(taken, TileState::Attack);
}

TEST_F(BlockerSteps, AMatchOfLivesWalksTheExplorerToTheGoal) {
    open({"R& R& . .", ". . R& .", "E r> r> Z"});
    // Taken before the move and held, because the explorer leaves this cell and could not be found
    // here afterwards.
    const RefPtr<TileSprite> explorer = spriteAt({2, 0});
    // Lifts the third `R&` into row 0 beside the other two, which makes a match of three. The
    // explorer has three cells to go, from {2, 0} to {2, 3}.
    dragSwap({1, 2}, {0, 2});
    ASSERT_TRUE(settle());
    EXPECT_TRUE(board().exploreRoad.atEnd());
    EXPECT_EQ(explorer->getPosition(), cell({2, 3}).centre());
    EXPECT_EQ(playing(*explorer), "win");
}

TEST_F(BlockerSteps, DigBlocksShowEachOfTheirThreeLevels) {
    auto* ground = add<TileDigGround>(3);
    // The children are counted before each change: 3 at level 3, then 2, then 1. The last round
    // goes down to level 0.
    for (std::size_t level : {3, 2, 1}) {
        EXPECT_EQ(ground->getChildren().size(), level);
        ground->changeLevel(int(level) - 1, {});
    }

    bool isFree = false;
    auto* jewel = add<TileDigJewel>(2);
    // Both changes are asked for without a tick between them, and only the second has a callback.
    // That one must not come at once, which the count of more than 1 below checks.
    jewel->changeLevel(1, {});
    jewel->changeLevel(0, [&] { isFree = true; });
    EXPECT_GT(tickUntil([&] { return isFree; }), 1);
}

}  // namespace
