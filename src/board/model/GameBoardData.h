#pragma once

#include <set>

#include "board/model/Fence.h"
#include "board/model/ItemKinds.h"
#include "board/model/SeaAnimal.h"

class MessageSink;
class TileMetaData;

/// One cell of the board: the fixed ground under an item, with its floors, fences, links and producers.
/// Fields of type `TileConst` hold the kind that lies on the cell, or `None`.
struct GameBoardData {
    IntCoord position{0, 0};
    bool isUsed = false;      ///< The square is part of the board.
    bool isBlocked = false;   ///< Mirrors the item: see `BoardMap::checkItemBlock`.
    bool needUpdate = false;  ///< The view clears it once it has caught up.

    bool isProducer = false;
    std::set<TileConst> productProperties;
    bool isIngredientExit = false;
    bool isDandelionLanding = false;

    int sandCount = 0;
    SeaAnimalKind seaAnimal = SeaAnimalKind::None;  ///< Marks the animal's top left cell only.
    TileConst lightUp = TileConst::None;            ///< Ice.
    TileConst dyeFloor = TileConst::None;
    TileConst collectFloor = TileConst::None;
    TileConst conveyorFloor = TileConst::None;
    TileConst flipFloor = TileConst::None;
    int flipCount = 0;
    TileConst honeyPuddle = TileConst::None;
    TileConst moss = TileConst::None;
    TileConst exploreRoad = TileConst::None;
    TileConst goldFloor = TileConst::None;
    bool goldSpread = false;  ///< A gold floor is about to spread here.
    Fence fence;

    // Four kinds of link. An entrance holds the position of its exit, and an exit that of its entrance.
    TileConst portalEnter = TileConst::None;
    TileConst portalExit = TileConst::None;
    IntCoord portalEnterPos;
    IntCoord portalExitPos;
    TileConst conveyorPortalEnter = TileConst::None;
    TileConst conveyorPortalExit = TileConst::None;
    IntCoord conveyorPortalEnterPos;
    IntCoord conveyorPortalExitPos;
    TileConst hidePortalEnter = TileConst::None;
    TileConst hidePortalExit = TileConst::None;
    IntCoord hidePortalEnterPos;
    IntCoord hidePortalExitPos;
    TileConst wormHoleEnter = TileConst::None;
    TileConst wormHoleExit = TileConst::None;
    IntCoord wormHoleEnterPos;
    IntCoord wormHoleExitPos;

    void initByConfig(const TileMetaData& tile, MessageSink& messages);
    /// Lays the ice of the light-up and sea modes.
    void initLightUp(const TileMetaData& tile);
    void initSeaAnimal(SeaAnimalKind kind) { seaAnimal = kind; }

    /// The cell without its producer kinds and pending gold.
    GameBoardData copy() const;
    /// Takes over what a conveyor carries along with the item.
    void changeDataAfterTrans(const GameBoardData& source);

    /// Counts a move. Every third one turns the flip floor over and returns true.
    bool flip();

    int iceLayers() const { return tiles::kIce.levelOf(lightUp); }
    bool hasIce() const { return tiles::kIce.contains(lightUp); }
    bool hasHoneyPuddle() const { return honeyPuddle == TileConst::HoneyPuddle; }
    bool hasMoss() const { return moss == TileConst::Moss; }
    bool hasGoldFloor() const { return goldFloor == TileConst::GoldFloor; }
    bool hasWormHole() const { return wormHoleEnter != TileConst::None || wormHoleExit != TileConst::None; }
    Colour dyeColour() const { return static_cast<Colour>(tiles::kDyeFloors.levelOf(dyeFloor)); }
    Colour collectColour() const { return static_cast<Colour>(tiles::kCollectFloors.levelOf(collectFloor)); }

    /// The hits that the cell's ice, honey and sand still take.
    int canBeBrokenTimes() const { return iceLayers() + (hasHoneyPuddle() ? 1 : 0) + sandCount; }
    /// Whether a gold floor may spread here.
    bool isProductGoldFloorEnable() const;

    /// Portals that items fall through, visible or not.
    bool hasPortal() const { return hasPortalEnter() || hasPortalExit(); }
    bool hasPortalEnter() const { return portalEnter != TileConst::None || hidePortalEnter != TileConst::None; }
    bool hasPortalExit() const { return portalExit != TileConst::None || hidePortalExit != TileConst::None; }
    IntCoord getPortalEnter() const { return portalExit != TileConst::None ? portalEnterPos : hidePortalEnterPos; }
    IntCoord getPortalExit() const { return portalEnter != TileConst::None ? portalExitPos : hidePortalExitPos; }
};
