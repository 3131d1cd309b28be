#pragma once

#include "board/model/TileSide.h"

/// The layers of a cell. The nodes of all cells are children of one board node, and the number is also their z-order
/// there, so that the lock of one cell is drawn over the items of all.
enum class ItemSpriteType {
    GoldFloor = 3,
    SeaAnimal = 4,
    Conveyor = 5,
    CollectFloor = 6,
    DyeFloor = 7,
    ExploreRoad = 8,
    FlipFloor = 9,
    WormHole = 10,
    HoneyPuddle = 11,
    Moss = 12,
    Ice = 16,
    Item = 17,
    Dandelion = 19,  ///< Holds the item's sprite in its slot.
    DigBlock = 21,
    MixEffect = 22,
    ExitClip = 23,
    EntranceClip = 24,
    FenceTop = 25,
    FenceBottom = 26,
    FenceLeft = 27,
    FenceRight = 28,
    Lock = 29,
    Furball = 30,
    Chest = 31,  ///< Holds the item's sprite in its slot.
    TransportClip = 33,
    Portal = 34,
    ConveyorPortalEntrance = 35,
    ConveyorPortalExit = 36,
    Rafflesia = 40,
};

constexpr int zOrderOf(ItemSpriteType layer) {
    return static_cast<int>(layer);
}

constexpr ItemSpriteType fenceLayer(TileSide side) {
    return static_cast<ItemSpriteType>(zOrderOf(ItemSpriteType::FenceTop) + static_cast<int>(side));
}
