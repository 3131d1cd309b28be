#pragma once

#include <array>

#include "board/levels/LevelGameData.h"
#include "board/model/TileConst.h"

/// A way of linking two cells: the kinds that mark its ends, and the level's list that pairs them.
struct LinkKind {
    const char* key;
    std::vector<CellPair> LevelGameData::*pairs;
    TileConst entrance;
    TileConst exit;
};

inline constexpr std::array kLinkKinds{
    LinkKind{"portals", &LevelGameData::portals, TileConst::PortalEnter, TileConst::PortalExit},
    LinkKind{"transPortals", &LevelGameData::transPortals, TileConst::ConveyorPortalEnter,
             TileConst::ConveyorPortalExit},
    LinkKind{"hidePortals", &LevelGameData::hidePortals, TileConst::HidePortalEnter, TileConst::HidePortalExit},
    LinkKind{"wormHoles", &LevelGameData::wormHoles, TileConst::WormHoleEnter, TileConst::WormHoleExit},
};
