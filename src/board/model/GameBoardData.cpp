/*
 * Fills a cell from the level's description of its tile, then changes it during play.
 * `initByConfig` sets the ground, floors, fences and link kinds, and `initLightUp` can afterwards
 * replace the ice. For conveyors, `copy` takes a snapshot and `changeDataAfterTrans` writes the
 * travelling part of a cell into another. Flip floors keep their own count of moves.
 */
#include "board/model/GameBoardData.h"

#include "board/levels/TileMetaData.h"
#include "board/model/FlipFloor.h"
#include "board/model/MessageSink.h"

namespace {

// Walks each family by adding 1 to the kind, so the kinds of a family must stay consecutive. A
// tile may have several, and the set keeps them all.
std::set<TileConst> producerKindsOf(const TileMetaData& tile) {
    constexpr TileRange kGeneralProducers{TileConst::DefaultProducer, TileConst::DropRuleProducer};
    std::set<TileConst> kinds;
    for (TileRange family : {kGeneralProducers, tiles::kSpecialProducers, tiles::kSingleProducers}) {
        for (TileConst kind = family.first; kind <= family.last; kind = kind + 1) {
            if (tile.hasProperty(kind)) kinds.insert(kind);
        }
    }
    // The general mark counts only when no specific kind was found, so that it never stands beside
    // one.
    if (kinds.empty() && tile.hasProperty(TileConst::Producer)) kinds.insert(TileConst::Producer);
    return kinds;
}

Fence fenceOf(const TileMetaData& tile, MessageSink& messages) {
    Fence fence;
    for (TileSide side : kSides) {
        fence.setSide(side, tile.getProperty(tiles::wallOn(side)));
        const TileConst breakable = tile.getProperty(tiles::fencesOn(side));
        if (breakable == TileConst::None) continue;

        // Has to come before the next line, which overwrites the wall. When a tile names both, the
        // message is shown and the breakable fence wins.
        if (fence.hasSide(side)) messages.showMessage("Error", "two kind of fence exist at same time");
        fence.setSide(side, breakable);
        fence.setBreakable(side, true);
    }
    return fence;
}

}  // namespace

void GameBoardData::initByConfig(const TileMetaData& tile, MessageSink& messages) {
    position = tile.position();
    isUsed = !tile.hasProperty(TileConst::NoTile);
    productProperties = producerKindsOf(tile);
    isProducer = !productProperties.empty();
    isIngredientExit = tile.hasProperty(TileConst::IngredientExit);
    isDandelionLanding = tile.hasProperty(TileConst::DandelionLanding);
    fence = fenceOf(tile, messages);

    lightUp = tile.getProperty(tiles::kIce);
    dyeFloor = tile.getProperty(tiles::kDyeFloors);
    collectFloor = tile.getProperty(tiles::kCollectFloors);
    conveyorFloor = tile.getProperty(tiles::kConveyors);
    flipFloor = tile.getProperty(tiles::kFlipFloors);
    exploreRoad = tile.getProperty(tiles::kExploreRoads);
    honeyPuddle = tile.getProperty(TileConst::HoneyPuddle);
    moss = tile.getProperty(TileConst::Moss);
    goldFloor = tile.getProperty(TileConst::GoldFloor);

    // Only the kinds of the links come from the tile; the positions of their other ends are not
    // set here.
    portalEnter = tile.getProperty(TileConst::PortalEnter);
    portalExit = tile.getProperty(TileConst::PortalExit);
    conveyorPortalEnter = tile.getProperty(TileConst::ConveyorPortalEnter);
    conveyorPortalExit = tile.getProperty(TileConst::ConveyorPortalExit);
    hidePortalEnter = tile.getProperty(TileConst::HidePortalEnter);
    hidePortalExit = tile.getProperty(TileConst::HidePortalExit);
    wormHoleEnter = tile.getProperty(TileConst::WormHoleEnter);
    wormHoleExit = tile.getProperty(TileConst::WormHoleExit);
}

void GameBoardData::initLightUp(const TileMetaData& tile) {
    int layers = 0;
    // The place in `kLightUps` is the number of layers: a tile with the third kind gets ice of
    // level 3. The first match wins, and a tile with none keeps the ice it had.
    for (TileConst kind : tiles::kLightUps) {
        ++layers;
        if (tile.hasProperty(kind)) {
            lightUp = tiles::kIce.atLevel(layers);
            return;
        }
    }
}

GameBoardData GameBoardData::copy() const {
    GameBoardData result = *this;
    result.productProperties.clear();
    result.goldSpread = false;
    return result;
}

// Fences, portals, the conveyor itself and the position belong to the place and stay. The old
// values here are overwritten, so moving a whole chain of cells needs copies taken beforehand.
void GameBoardData::changeDataAfterTrans(const GameBoardData& source) {
    sandCount = source.sandCount;
    dyeFloor = source.dyeFloor;
    honeyPuddle = source.honeyPuddle;
    moss = source.moss;
    wormHoleEnter = source.wormHoleEnter;
    wormHoleExit = source.wormHoleExit;
    wormHoleEnterPos = source.wormHoleEnterPos;
    wormHoleExitPos = source.wormHoleExitPos;
    goldFloor = source.goldFloor;
    isDandelionLanding = source.isDandelionLanding;
    lightUp = source.lightUp;
}

bool GameBoardData::flip() {
    // The first two calls raise the count to 1 and 2 and return false; the third resets it and
    // turns the floor.
    if (++flipCount < kMovesPerFlip) return false;
    flipCount = 0;
    // Any kind other than covering becomes covering, even `None`, so this must be called only on
    // cells that have a flip floor.
    flipFloor = flipFloor == TileConst::FlipFloorCovering ? TileConst::FlipFloorOpen : TileConst::FlipFloorCovering;
    return true;
}

bool GameBoardData::isProductGoldFloorEnable() const {
    // Either end of a worm hole rules the cell out, as do a conveyor, a flip floor and gold that
    // is already there. Ice, honey and sand don't.
    return isUsed && !isBlocked && !hasWormHole() && goldFloor == TileConst::None && conveyorFloor == TileConst::None &&
           flipFloor == TileConst::None;
}
