#pragma once

#include "board/model/TileSide.h"

/// The things a level can put on a cell. Bit n of a cell's number in the level file is kind n.
/// Cells and items keep the same numbers as state (a snow goes from `Snow3` to `Snow2`), and drop rules name items
/// by them. Families of consecutive kinds are the `TileRange`s below.
enum class TileConst {
    GoldFloorGrowing = -3,  ///< State only: a gold floor is being laid.
    FenceDying = -2,        ///< State only: the fence broke this turn.
    Nothing = -1,           ///< Queries only: the cell holds no kind at all.
    None = 0,
    NoTile = 0,  ///< The square is not part of the board.
    Piece = 1,
    LightUp1 = 2,
    LightUp2 = 3,
    Producer = 4,
    Lock = 7,
    Ingredient = 8,
    IngredientExit = 9,
    PortalEnter = 11,
    PortalExit = 12,
    CoinGone = 12,  ///< State only.
    Coin1 = 13,
    Coin2 = 14,
    Coin3 = 15,
    SnowGone = 17,  ///< State only.
    Snow1 = 18,
    Snow2 = 19,
    Snow3 = 20,
    Snow4 = 21,
    Snow5 = 22,
    Butterfly = 23,
    Life = 24,
    WallTop = 25,
    WallBottom = 26,
    WallLeft = 27,
    WallRight = 28,
    LightUp3 = 29,
    GreyFurball = 31,
    BlackFurball = 32,
    BlackCuteBall = 33,
    Crystal = 34,
    Venom = 36,
    Empty = 37,
    DefaultProducer = 38,
    IngredientProducer = 39,
    DropRuleProducer = 40,
    DigGround1 = 42,
    DigGround2 = 43,
    DigGround3 = 44,
    DigJewel1 = 45,
    DigJewel2 = 46,
    DigJewel3 = 47,
    Balloon = 49,  ///< Drop rules only.
    PoisonBottle = 51,
    ConveyorPortalEnter = 52,
    ConveyorPortalExit = 53,
    RowBlaster = 54,  ///< This and the next three name sprites only.
    ColumnBlaster = 55,
    Wrap = 56,
    ColourBomb = 57,
    HidePortalEnter = 58,
    HidePortalExit = 59,
    LampOfRow = 81,
    LampOfColumn = 82,
    LampOfWrap = 83,
    Chameleon = 84,
    Battery = 85,
    WormHoleEnter = 86,
    WormHoleExit = 87,
    TimePiece = 89,     ///< Drop rules only.
    LastingPiece = 92,  ///< Drop rules only.
    LightUp4 = 93,
    LightUp5 = 94,
    Ice1 = 95,
    Ice2 = 96,
    Ice3 = 97,
    Ice4 = 98,
    Ice5 = 99,
    GoldFloor = 103,
    RowBlasterProducer = 104,
    ColumnBlasterProducer = 105,
    WrapProducer = 106,
    Dandelion = 107,
    DandelionLanding = 108,
    DyeFloor1 = 111,
    DyeFloor6 = 116,
    CollectFloor1 = 121,
    CollectFloor6 = 126,
    ConveyorUp = 130,
    ConveyorDown = 131,
    ConveyorLeft = 132,
    ConveyorRight = 133,
    ConveyorUpThenLeft = 134,
    ConveyorLeftThenDown = 135,
    ConveyorDownThenRight = 136,
    ConveyorRightThenUp = 137,
    ConveyorDownThenLeft = 138,
    ConveyorLeftThenUp = 139,
    ConveyorUpThenRight = 140,
    ConveyorRightThenDown = 141,
    FlipFloorCovering = 150,
    FlipFloorOpen = 151,
    HoneyPuddle = 160,
    HoneyJar = 161,
    FenceTop1 = 170,
    FenceTop3 = 172,
    FenceBottom1 = 180,
    FenceBottom3 = 182,
    FenceLeft1 = 190,
    FenceLeft3 = 192,
    FenceRight1 = 200,
    FenceRight3 = 202,
    RafflesiaRipe = 210,
    RafflesiaNew = 215,
    Explorer = 220,
    ExplorerGoal = 221,
    ExploreRoadFirst = 230,
    ExploreRoadLast = 243,
    ChestOpened = 280,  ///< State only.
    Chest1 = 281,
    Chest2 = 282,
    Chest3 = 283,
    Chest4 = 284,
    Crown = 291,
    Moss = 301,
    SingleProducer1 = 311,
    SingleProducer9 = 319,
    GunFirst = 320,
    GunLast = 335,
    Last = 335,
};

constexpr TileConst operator+(TileConst kind, int steps) {
    return static_cast<TileConst>(static_cast<int>(kind) + steps);
}
constexpr TileConst operator-(TileConst kind, int steps) {
    return kind + -steps;
}
constexpr int operator-(TileConst a, TileConst b) {
    return static_cast<int>(a) - static_cast<int>(b);
}

/// A family of consecutive kinds, both ends included. Its members are its levels (or layers, or colours), from 1.
struct TileRange {
    TileConst first;
    TileConst last;

    constexpr bool contains(TileConst kind) const { return kind >= first && kind <= last; }
    constexpr int size() const { return last - first + 1; }
    /// 0 for a kind outside the family.
    constexpr int levelOf(TileConst kind) const { return contains(kind) ? kind - first + 1 : 0; }
    constexpr TileConst atLevel(int level) const { return first + (level - 1); }
};

namespace tiles {

inline constexpr TileRange kCoins{TileConst::Coin1, TileConst::Coin3};
inline constexpr TileRange kSnow{TileConst::Snow1, TileConst::Snow5};
inline constexpr TileRange kWalls{TileConst::WallTop, TileConst::WallRight};
inline constexpr TileRange kFurballs{TileConst::GreyFurball, TileConst::BlackFurball};
inline constexpr TileRange kDigGround{TileConst::DigGround1, TileConst::DigGround3};
inline constexpr TileRange kDigJewels{TileConst::DigJewel1, TileConst::DigJewel3};
inline constexpr TileRange kLamps{TileConst::LampOfRow, TileConst::LampOfWrap};
inline constexpr TileRange kIce{TileConst::Ice1, TileConst::Ice5};
inline constexpr TileRange kSpecialProducers{TileConst::RowBlasterProducer, TileConst::WrapProducer};
inline constexpr TileRange kDyeFloors{TileConst::DyeFloor1, TileConst::DyeFloor6};
inline constexpr TileRange kCollectFloors{TileConst::CollectFloor1, TileConst::CollectFloor6};
inline constexpr TileRange kConveyors{TileConst::ConveyorUp, TileConst::ConveyorRightThenDown};
inline constexpr TileRange kFlipFloors{TileConst::FlipFloorCovering, TileConst::FlipFloorOpen};
inline constexpr TileRange kRafflesia{TileConst::RafflesiaRipe, TileConst::RafflesiaNew};
inline constexpr TileRange kExploreRoads{TileConst::ExploreRoadFirst, TileConst::ExploreRoadLast};
inline constexpr TileRange kChests{TileConst::Chest1, TileConst::Chest4};
inline constexpr TileRange kSingleProducers{TileConst::SingleProducer1, TileConst::SingleProducer9};
inline constexpr TileRange kGuns{TileConst::GunFirst, TileConst::GunLast};

/// The ice of the light-up and sea modes as a level writes it, one layer to five.
inline constexpr std::array kLightUps{TileConst::LightUp1, TileConst::LightUp2, TileConst::LightUp3,
                                      TileConst::LightUp4, TileConst::LightUp5};

constexpr TileConst wallOn(TileSide side) {
    return TileConst::WallTop + static_cast<int>(side);
}

/// The three levels of fence on a single side.
constexpr TileRange fencesOn(TileSide side) {
    const int offset = (TileConst::FenceBottom1 - TileConst::FenceTop1) * static_cast<int>(side);
    return {TileConst::FenceTop1 + offset, TileConst::FenceTop3 + offset};
}

}  // namespace tiles
