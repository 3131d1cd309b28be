// Which class draws which kind of tile, and which kind shows which item.

#include <algorithm>

#include "component/animation/Spine.h"
#include "engine/platform/MessageBox.h"
#include "tiles/TileSprite.h"
#include "tiles/blockers/TileBlackCuteBall.h"
#include "tiles/blockers/TileChameleon.h"
#include "tiles/blockers/TileChest.h"
#include "tiles/blockers/TileCoin.h"
#include "tiles/blockers/TileCrystal.h"
#include "tiles/blockers/TileFurball.h"
#include "tiles/blockers/TileGun.h"
#include "tiles/blockers/TileHoneyJar.h"
#include "tiles/blockers/TileLocker.h"
#include "tiles/blockers/TilePoison.h"
#include "tiles/blockers/TileRafflesia.h"
#include "tiles/blockers/TileSnow.h"
#include "tiles/collectibles/TileCrown.h"
#include "tiles/collectibles/TileIngredient.h"
#include "tiles/explore/TileExploreGirl.h"
#include "tiles/explore/TileLife.h"
#include "tiles/floors/TileDyeFloor.h"
#include "tiles/floors/TileFlipFloor.h"
#include "tiles/floors/TileGoldFloor.h"
#include "tiles/floors/TileHoneyPuddle.h"
#include "tiles/floors/TileIce.h"
#include "tiles/floors/TileMoss.h"
#include "tiles/mechanisms/TileBattery.h"
#include "tiles/mechanisms/TileConveyorFloor.h"
#include "tiles/mechanisms/TileConveyorPortal.h"
#include "tiles/mechanisms/TileDandelion.h"
#include "tiles/mechanisms/TileFence.h"
#include "tiles/mechanisms/TileMagicLamp.h"
#include "tiles/mechanisms/TileWall.h"
#include "tiles/mechanisms/TileWormHole.h"
#include "tiles/pieces/PieceSkin.h"
#include "tiles/pieces/TileAnimal.h"
#include "tiles/pieces/TileBird.h"
#include "tiles/pieces/TileButterfly.h"
#include "tiles/pieces/TileLine.h"

namespace {

// Pairs a range of kinds, both ends included, with a function that makes an empty tile of one
// class. The function only constructs the tile. `TileSprite::create` runs `init` on it afterwards.
struct TileClass {
    TileRange kinds;
    TileSprite* (*make)();
};

template <class Tile>
constexpr TileClass draws(TileRange kinds) {
    // The lambda captures nothing, so it converts to a plain function pointer, and the whole table
    // can stay `constexpr`.
    return {kinds, []() -> TileSprite* { return engine::make<Tile>(); }};
}

// A single kind is a range whose two ends are the same, so the lookup has one form of row to deal
// with.
template <class Tile>
constexpr TileClass draws(TileConst kind) {
    return draws<Tile>({kind, kind});
}

// Searched from the top, and the first row whose range contains the kind wins. If two ranges
// overlapped, the later row would never be reached for the kinds they share. A range such as
// `ChestOpened` to `Chest4` rests on the numeric order of `TileConst`: a value put between its
// ends becomes a chest too. A kind in no row still gets a tile, a plain `TileSprite`.
constexpr TileClass kClasses[] = {
    // Pieces and specials.
    draws<TileAnimal>(TileConst::Piece),
    draws<TileLine>(TileConst::RowBlaster),
    draws<TileColumn>(TileConst::ColumnBlaster),
    draws<TileWrap>(TileConst::Wrap),
    draws<TileBird>(TileConst::ColourBomb),
    draws<TileButterfly>(TileConst::Butterfly),
    // Blockers and what is to be collected.
    draws<TileSnow>(tiles::kSnow),
    draws<TileCoin>(tiles::kCoins),
    draws<TileChest>({TileConst::ChestOpened, TileConst::Chest4}),
    draws<TileRafflesia>(tiles::kRafflesia),
    draws<TileLocker>(TileConst::Lock),
    draws<TileFurball>(tiles::kFurballs),
    draws<TileBlackCuteBall>(TileConst::BlackCuteBall),
    draws<TileCrystal>(TileConst::Crystal),
    draws<TilePoison>(TileConst::Venom),
    draws<TilePoisonBottle>(TileConst::PoisonBottle),
    draws<TileHoneyJar>(TileConst::HoneyJar),
    draws<TileChameleon>(TileConst::Chameleon),
    draws<TileGun>(tiles::kGuns),
    draws<TileIngredient>(TileConst::Ingredient),
    draws<TileCrown>(TileConst::Crown),
    draws<TileExploreGirl>(TileConst::Explorer),
    draws<TileLife>(TileConst::Life),
    // Floors.
    draws<TileIce>(tiles::kIce),
    draws<TileGoldFloor>(TileConst::GoldFloor),
    draws<TileDyeFloor>(tiles::kDyeFloors),
    draws<TileFlipFloor>(tiles::kFlipFloors),
    draws<TileHoneyPuddle>(TileConst::HoneyPuddle),
    draws<TileMoss>(TileConst::Moss),
    // Mechanisms.
    draws<TileDandelion>(TileConst::Dandelion),
    draws<TileMagicLamp>(tiles::kLamps),
    draws<TileBattery>(TileConst::Battery),
    draws<TileConveyorFloor>(tiles::kConveyors),
    draws<TileConveyorPortal>({TileConst::ConveyorPortalEnter, TileConst::ConveyorPortalExit}),
    draws<TileWormHole>({TileConst::WormHoleEnter, TileConst::WormHoleExit}),
    draws<TileWall>(tiles::kWalls),
    draws<TileFence>(tiles::fencesOn(TileSide::Top)),
    draws<TileFence>(tiles::fencesOn(TileSide::Bottom)),
    draws<TileFence>(tiles::fencesOn(TileSide::Left)),
    draws<TileFence>(tiles::fencesOn(TileSide::Right)),
};

// Turns an item's colour and special into a kind and a level. It gives null where there is nothing
// to draw, and the caller passes that null on.
TileSprite* createPiece(Colour colour, Special special) {
    // Only an ordinary piece must have one of `kColours`. A special gets past this test whatever
    // its colour.
    if (special == Special::None && std::ranges::count(kColours, colour) == 0) return nullptr;
    // A colour bomb drops the item's colour, so that all bombs share one level and thus one look.
    return TileSprite::create(pieceKind(special), special == Special::ColourBomb ? Colour::None : colour);
}

}  // namespace

// The other overloads, and `clone`, all end up here. The result is fully set up but has no parent
// and no position yet.
TileSprite* TileSprite::create(const Property& property) {
    if (isOneOf(property.kind, TileConst::None, TileConst::Nothing)) return nullptr;

    const auto* row =
        std::ranges::find_if(kClasses, [&](const TileClass& each) { return each.kinds.contains(property.kind); });
    // A kind without a row falls back to the base class, which shows a picture and ends each
    // queued step at once.
    TileSprite* tile = row != std::end(kClasses) ? row->make() : engine::make<TileSprite>();
    // Must follow construction: `init` calls virtual methods such as `initialize`, and from a base
    // constructor these would not reach the kind's own class.
    tile->init(property);
    return tile;
}

TileSprite* TileSprite::create(TileConst kind, std::vector<int> params) {
    return create(kind, Colour::None, std::move(params));
}

// The colour travels in `level`, and `getColour` casts it back. A kind therefore has either a
// colour or a level through this path, not both.
TileSprite* TileSprite::create(TileConst kind, Colour colour, std::vector<int> params) {
    return create({.kind = kind, .level = static_cast<int>(colour), .params = std::move(params)});
}

TileSprite* TileSprite::create(ItemSpriteType layer, const GameItemData& item) {
    if (layer != ItemSpriteType::Item) return nullptr;

    switch (item.itemType) {
        case GameItemType::Piece: return createPiece(item.color, item.special);
        // Snow and coins carry their kind in the item itself, so one item type covers a whole
        // range of kinds. The cases with a fixed kind pass the item's colour where the look
        // depends on it.
        case GameItemType::Snow: return create(item.snow);
        case GameItemType::Coin: return create(item.coin);
        case GameItemType::Crystal: return create(TileConst::Crystal, item.color);
        case GameItemType::HoneyJar: return create(TileConst::HoneyJar);
        case GameItemType::Butterfly: return create(TileConst::Butterfly, item.color);
        case GameItemType::Life: return create(TileConst::Life, item.color);
        case GameItemType::Chameleon: return create(TileConst::Chameleon);
        // An item type without a case shows an error box and gives null, so a new type needs a
        // case here before it can appear on the board.
        default: engine::showMessageBox("not support itemtype", "error"); return nullptr;
    }
}

// Works on a copy of the property, so this tile keeps its own flag. Asking for the bonus look is
// only a preference: `initSpine` clears the flag on the copy if that skeleton can't be had.
TileSprite* TileSprite::clone(bool bonus) const {
    Property property = property_;
    property.bonus = bonus;
    return clone(property);
}

// Builds a new tile from the property instead of copying this one's members. Queued steps, their
// callbacks and running effects stay behind, which is why the copy starts idle.
TileSprite* TileSprite::clone(const Property& property) const {
    TileSprite* copy = create(property);
    if (!copy) return nullptr;

    copy->setPosition(getPosition());
    copy->setLocalZOrder(getLocalZOrder());
    // The loop time and the slot belong to the skeleton, so the copy is complete if either tile
    // has none.
    if (!spine_ || !copy->spine_) return copy;

    copy->spine_->getSkeletonNode().setTime(spine_->getSkeletonNode().getTime());
    // Tiles in the slot are cloned with their own properties, not with the one given here, and so
    // on down through what they carry. Children that are not tiles are left out.
    for (const auto& child : spine_->getSlotChildren(kDefaultSlot)) {
        if (const auto* tile = dynamic_cast<const TileSprite*>(child.get())) copy->addSlotChild(tile->clone());
    }
    return copy;
}
