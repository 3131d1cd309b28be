/*
 * Checks how the kinds of a tile become the state of a board cell or of the item on it, and how
 * that state changes afterwards. The fixture packs a list of kinds into tile data and hands it to
 * the same set-up calls for each test, so a case is just a list of kinds. The remaining tests need
 * no tile and work directly on item status, flower growth and the counts of side effects.
 */
#include <gmock/gmock.h>

#include "board/levels/TileMetaData.h"
#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "board/model/ItemSideEffectMap.h"
#include "board/sim/PlainServices.h"

namespace {

using testing::ElementsAre;
using Kind = TileConst;
using Kinds = std::vector<TileConst>;

class TileRecords : public testing::Test {
protected:
    static TileMetaData tileOf(const Kinds& kinds) {
        TileMetaData tile(0, 0);
        for (TileConst kind : kinds) tile.setTileData(kind);
        return tile;
    }

    // Not static, unlike tileOf, because set-up reports conflicts to the fixture's services, where
    // a test can read them.
    GameBoardData cellOf(const Kinds& kinds) {
        GameBoardData cell;
        cell.initByConfig(tileOf(kinds), services);
        return cell;
    }

    GameItemData itemOf(const Kinds& kinds) {
        GameItemData item;
        item.initByConfig(tileOf(kinds), 0, services.looks());
        return item;
    }

    // GoogleTest builds a new fixture for each test, so messages holds only what that test's own
    // cells reported.
    PlainServices services{1};
};

TEST_F(TileRecords, ThePlainProducerYieldsToAnyOther) {
    EXPECT_THAT(cellOf({Kind::Producer}).productProperties, ElementsAre(Kind::Producer));
    // Producer is dropped as soon as a more specific one is present, and several specific ones
    // stay side by side.
    EXPECT_THAT(cellOf({Kind::Producer, Kind::IngredientProducer, Kind::SingleProducer9}).productProperties,
                ElementsAre(Kind::IngredientProducer, Kind::SingleProducer9));
    EXPECT_FALSE(cellOf({Kind::Piece}).isProducer);
}

TEST_F(TileRecords, AFenceTakesTheSideFromAWallAndBreaksLevelByLevel) {
    // The top side gets both a wall and a level 3 fence: the fence wins and the clash is reported
    // once. The left side keeps its wall.
    Fence fence = cellOf({Kind::WallTop, Kind::FenceTop3, Kind::WallLeft}).fence;
    EXPECT_THAT(services.messages, ElementsAre("two kind of fence exist at same time"));

    // The level is read before each break, so three breaks take the top from 3 to nothing.
    for (int level : {3, 2, 1}) {
        EXPECT_EQ(fence.getSideLevel(TileSide::Top), level);
        EXPECT_TRUE(fence.doBreak(TileSide::Top));
    }
    EXPECT_TRUE(fence.isDying(TileSide::Top));
    // A dying side takes no further break, and the left wall takes none at all, which leaves no
    // breakable side.
    EXPECT_FALSE(fence.doBreak(TileSide::Top));
    EXPECT_FALSE(fence.doBreak(TileSide::Left));
    EXPECT_FALSE(fence.isBreakable(TileSide::Any));
}

TEST_F(TileRecords, TheThinnestLightUpIceCounts) {
    GameBoardData cell;
    // Of 5 and 3 layers the smaller number is kept, although the 5 was set first.
    cell.initLightUp(tileOf({Kind::LightUp5, Kind::LightUp3}));
    EXPECT_EQ(cell.iceLayers(), 3);
}

TEST_F(TileRecords, AFlipFloorTurnsOnEveryThirdMove) {
    GameBoardData cell = cellOf({Kind::FlipFloorOpen});
    // The floor starts open, so flips on moves 3 and 6 leave it covering after moves 3, 4 and 5
    // and open again after move 6.
    for (int move = 1; move <= 6; ++move) {
        EXPECT_EQ(cell.flip(), move % 3 == 0);
        EXPECT_EQ(cell.flipFloor == Kind::FlipFloorCovering, move >= 3 && move < 6);
    }
}

TEST_F(TileRecords, WhatMayHappenToAnItemFollowsFromItsKindAndCovers) {
    // One row per combination of kinds. A letter in abilities means yes and a dot in its place
    // means no, so "B.M.H" for a locked piece says that it blocks and cannot be swapped, yet still
    // matches and takes the hammer.
    struct Case {
        Kinds kinds;
        GameItemType type;
        std::string abilities;  // Blocks, Swaps, Matches, Explodes, takes the Hammer.
        int hits;
    };
    using enum GameItemType;
    const Case cases[] = {
        {{Kind::Piece}, Piece, ".SMEH", 0},
        {{Kind::Piece, Kind::Crystal}, Crystal, ".SMEH", 0},
        {{Kind::Piece, Kind::Lock}, Piece, "B.M.H", 1},
        {{Kind::Piece, Kind::GreyFurball}, Piece, "....H", 1},
        {{Kind::Piece, Kind::Dandelion}, Piece, "B...H", 0},
        {{Kind::Piece, Kind::FlipFloorCovering}, Piece, "B....", 0},
        {{Kind::Crown, Kind::Chest3}, Crown, "B...H", 3},
        {{Kind::Snow3}, Snow, "B...H", 3},
        {{Kind::Coin2}, Coin, ".S.EH", 2},
        {{Kind::Piece, Kind::HoneyJar}, HoneyJar, ".S.EH", 1},
        {{Kind::Ingredient}, Ingredient, ".S...", 0},
        {{Kind::PoisonBottle}, PoisonBottle, "B....", 0},
        {{Kind::BlackCuteBall}, BlackCuteBall, "....H", 0},
        {{Kind::LampOfWrap}, MagicLamp, ".SM.H", 0},
        {{Kind::Empty}, None, ".....", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.kinds));
        GameItemData item = itemOf(each.kinds);
        // The field isBlocked is read directly below, so it is brought up to date first.
        item.checkBlock();
        const std::string abilities{item.isBlocked ? 'B' : '.', item.canBeSwap() ? 'S' : '.',
                                    item.canBeCoverByMatch() ? 'M' : '.', item.canBeEliminateBySpecial() ? 'E' : '.',
                                    item.canBeEffectByHammer() ? 'H' : '.'};
        EXPECT_EQ(item.itemType, each.type);
        EXPECT_EQ(abilities, each.abilities);
        // Layers on top and layers of the item itself are added up: a crown in Chest3 and a plain
        // Snow3 both come to 3.
        EXPECT_EQ(item.getTopCanBeBrokenTimes() + item.getItemCanBeBrokenTimes(), each.hits);
    }
}

TEST_F(TileRecords, TheLowestBitsPresetColourAndSpecial) {
    // Bits 1, 2, 7 and 9 are set, two for colours and two for specials. The lower of each pair
    // wins, which gives red and the row blaster.
    constexpr int kRedBrownRowWrap = 0b10'1000'0110;
    GameItemData piece = itemOf({Kind::Piece});
    GameItemData crystal = itemOf({Kind::Crystal});
    GameItemData snow = itemOf({Kind::Snow1});
    for (GameItemData* item : {&piece, &crystal, &snow}) item->initByAnimalDef(kRedBrownRowWrap);

    EXPECT_EQ(piece.color, Colour::Red);
    EXPECT_EQ(piece.special, Special::RowBlaster);
    // A crystal takes the preset colour but not the special, and snow takes no colour.
    EXPECT_EQ(crystal.color, Colour::Red);
    EXPECT_EQ(crystal.special, Special::None);
    EXPECT_EQ(snow.color, Colour::None);
}

TEST_F(TileRecords, ACopyOfAGunIsTheSameGun) {
    EXPECT_EQ(itemOf({Kind::GunLast}).copy().gunKind, Kind::GunLast);
}

TEST_F(TileRecords, ASpentDigBlockLeavesAnEmptySlot) {
    GameItemData item = itemOf({Kind::DigGround1});
    EXPECT_FALSE(item.checkBlock());
    // With no level left, checkBlock not only reports true but also leaves the item marked as
    // empty.
    item.digGroundLevel = 0;
    EXPECT_TRUE(item.checkBlock());
    EXPECT_TRUE(item.isEmpty);
}

TEST(ItemStatus, OnlyMovesForward) {
    using enum GameItemStatusType;
    // Each row is the status before, the status asked for and the status that results. A request
    // that would go back is ignored: Landed stays Landed when Falling is asked for.
    const GameItemStatusType cases[][3] = {
        {Idle, Falling, Falling}, {Falling, Landed, Landed},       {Landed, Falling, Landed},     {Landed, Hit, Hit},
        {Matched, Hit, Matched},  {Matched, Destroyed, Destroyed}, {BombFiring, Hit, BombFiring},
    };
    for (const auto& [before, asked, after] : cases) {
        GameItemData item;
        item.itemStatus = before;
        item.addItemStatus(asked);
        EXPECT_EQ(item.itemStatus, after);
    }
}

TEST(Flowers, StopGrowingWhenRipe) {
    Dandelion dandelion;
    // The result is the number of levels really gained. Of the second three only one fits, so four
    // levels make the flower ripe.
    EXPECT_EQ(dandelion.levelup(3), 3);
    EXPECT_EQ(dandelion.levelup(3), 1);
    EXPECT_TRUE(dandelion.isRipe());

    Rafflesia rafflesia;
    // From its new state the flower accepts five hits, and the sixth call returns false and ends
    // the loop.
    rafflesia.setState(TileConst::RafflesiaNew);
    int hits = 0;
    while (rafflesia.levelup()) ++hits;
    EXPECT_EQ(hits, 5);
}

TEST(ItemSideEffectMap, ACompositeSideStandsForAllItsParts) {
    ItemSideEffectMap map;
    map.add({1, 1}, TileSide::Left);
    EXPECT_FALSE(map.has({1, 1}, TileSide::LeftAndRight));
    // Counts are kept for each single side: Left is now 2 and Right is 1. Asking for the pair
    // needs both, which is why the first check failed with Left alone.
    map.add({1, 1}, TileSide::LeftAndRight);
    EXPECT_TRUE(map.has({1, 1}, TileSide::LeftAndRight));

    // Takes one from each side: Left drops from 2 to 1, while Top was never added and stays at 0
    // instead of going negative.
    map.sub({1, 1}, TileSide::All);
    EXPECT_EQ(map.get({1, 1}, TileSide::Left), 1);
    EXPECT_EQ(map.get({1, 1}, TileSide::Top), 0);
}

}  // namespace
