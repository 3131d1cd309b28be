/*
 * Translates the board's records into looks, one layer at a time, and compares looks.
 * `TileLook::of` reads the cell's record for floors, fences and portals and the item's record for
 * the rest, with small helpers where a layer needs more than one field. An empty look means that
 * nothing is to be drawn. A look in transition is not empty, yet gets no node from
 * `createLayerNode`.
 */
#include "board_view/cell/TileLook.h"

#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "tiles/mechanisms/LinkedItemAnimation.h"
#include "tiles/pieces/PieceSkin.h"

namespace {

/// A dig block with no level left, which has no kind of its own.
constexpr TileConst kDugOut = TileConst::Nothing;

// Each range holds the levels of one thing. The fences have a range for each side, so a top fence
// never counts as the same thing as a left one.
constexpr TileRange kLevelledKinds[]{
    tiles::kCoins,
    tiles::kSnow,
    tiles::kIce,
    tiles::kChests,
    tiles::kRafflesia,
    tiles::kFlipFloors,
    tiles::kDigGround,
    tiles::kDigJewels,
    tiles::fencesOn(TileSide::Top),
    tiles::fencesOn(TileSide::Bottom),
    tiles::fencesOn(TileSide::Left),
    tiles::fencesOn(TileSide::Right),
};

// The first kind of a range stands for all of it, so two levels of snow give the same result. A
// kind outside the ranges is its own family.
TileConst familyOf(TileConst kind) {
    for (const TileRange& family : kLevelledKinds) {
        if (family.contains(kind)) return family.first;
    }
    return kind;
}

// A colour bomb's look leaves out the recorded colour, so a change of that colour alone does not
// call for a new sprite. With neither special nor colour there is no piece, and the look is empty.
TileLook pieceLook(const GameItemData& piece) {
    if (piece.special == Special::None && piece.color == Colour::None) return {};
    return {pieceKind(piece.special), piece.special == Special::ColourBomb ? Colour::None : piece.color};
}

// The third value is the param: an ingredient's type, hit points, a lamp's level or a battery's
// charge. Dig ground and dig jewels end in the default, because `digLook` shows them on a layer of
// their own.
TileLook itemLook(const GameItemData& item) {
    switch (item.itemType) {
        using enum GameItemType;
        case Piece: return pieceLook(item);
        case Snow: return {item.snow};
        case Coin: return {item.coin};
        case Crystal: return {TileConst::Crystal, item.color};
        case Ingredient: return {TileConst::Ingredient, Colour::None, item.ingredientType};
        case Venom: return {TileConst::Venom};
        case PoisonBottle: return {TileConst::PoisonBottle};
        case BlackCuteBall: return {TileConst::BlackCuteBall, Colour::None, item.hitPoints};
        case MagicLamp: return {item.lampKind, item.color, item.lampLevel};
        case HoneyJar: return {TileConst::HoneyJar};
        case Explorer: return {TileConst::Explorer};
        case ExplorerGoal: return {TileConst::ExplorerGoal};
        case Butterfly: return {TileConst::Butterfly, item.color};
        case Life: return {TileConst::Life, item.color};
        case Crown: return {TileConst::Crown};
        case Chameleon: return {TileConst::Chameleon};
        case Battery: return {TileConst::Battery, item.color, item.batteryCharge};
        case Gun: return {item.gunKind};
        default: return {};
    }
}

TileLook digLook(const GameItemData& item) {
    // At level 0 the kind is `kDugOut` and not None, so the look counts as in transition instead
    // of empty.
    const auto atLevel = [](const TileRange& kinds, int level) { return level > 0 ? kinds.atLevel(level) : kDugOut; };
    if (item.is(GameItemType::DigGround)) return {atLevel(tiles::kDigGround, item.digGroundLevel)};
    if (item.is(GameItemType::DigJewel)) return {atLevel(tiles::kDigJewels, item.digJewelLevel)};
    return {};
}

// Absence has to drop the param as well, since `empty()` takes a look with any param, even 0, for
// something to show.
TileLook withParam(bool present, TileConst kind, int param) {
    return present ? TileLook{kind, Colour::None, param} : TileLook{};
}

// The kind is PortalEnter even for a cell that is only an exit. The param tells the ends apart,
// and a cell with both has both flags set.
TileLook portalLook(const GameBoardData& cell) {
    const int ends = (cell.portalEnter != TileConst::None ? LinkedItemAnimation::kEntrance : 0) |
                     (cell.portalExit != TileConst::None ? LinkedItemAnimation::kExit : 0);
    return withParam(ends != 0, TileConst::PortalEnter, ends);
}

}  // namespace

TileLook TileLook::of(ItemSpriteType layer, const GameBoardData& cell, const GameItemData& item) {
    if (!cell.isUsed) return {};
    switch (layer) {
        using enum ItemSpriteType;
        case GoldFloor: return {cell.goldFloor};
        case SeaAnimal:
            // The kind stays None, so the param alone keeps this look from being empty.
            return withParam(cell.seaAnimal != SeaAnimalKind::None, TileConst::None, static_cast<int>(cell.seaAnimal));
        case Conveyor: return {cell.conveyorFloor};
        case CollectFloor: return {cell.collectFloor};
        case DyeFloor: return {cell.dyeFloor};
        case ExploreRoad: return {cell.exploreRoad};
        case FlipFloor: return withParam(cell.flipFloor != TileConst::None, cell.flipFloor, cell.flipCount);
        // The entrance wins if a cell has both ends.
        case WormHole: return {cell.wormHoleEnter != TileConst::None ? cell.wormHoleEnter : cell.wormHoleExit};
        case HoneyPuddle: return {cell.honeyPuddle};
        case Moss: return {cell.moss};
        case Ice: return {cell.hasIce() ? cell.lightUp : TileConst::None};
        case FenceTop: return {cell.fence.getSide(TileSide::Top)};
        case FenceBottom: return {cell.fence.getSide(TileSide::Bottom)};
        case FenceLeft: return {cell.fence.getSide(TileSide::Left)};
        case FenceRight: return {cell.fence.getSide(TileSide::Right)};
        case Portal: return portalLook(cell);
        case ConveyorPortalEntrance: return {cell.conveyorPortalEnter};
        case ConveyorPortalExit: return {cell.conveyorPortalExit};

        case Item: return itemLook(item);
        case DigBlock: return digLook(item);
        case Lock: return {item.lock};
        case Furball: return {item.furball};
        case Chest: return {item.chest};
        case Dandelion: return withParam(item.hasDandelion(), TileConst::Dandelion, item.dandelion.getLevel());
        // Only the root's cell shows the plant. Other cells get an empty look.
        case Rafflesia: return {item.rafflesia.isRoot() ? item.rafflesia.getState() : TileConst::None};
        default: return {};
    }
}

bool TileLook::isInTransition() const {
    using enum TileConst;
    return isOneOf(kind, GoldFloorGrowing, FenceDying, CoinGone, SnowGone, ChestOpened, kDugOut);
}

// Params are not compared, so a lamp that differs only in its level is still the same thing.
// Emptiness has to be: a sea animal's kind is None, just like that of an empty look, and the two
// would match otherwise.
bool TileLook::isSameThing(const TileLook& other) const {
    return empty() == other.empty() && familyOf(kind) == familyOf(other.kind) && colour == other.colour;
}
