// Which class draws which kind of tile, and which kind shows which item.

#include <algorithm>

#include "component/animation/Spine.h"
#include "engine/platform/MessageBox.h"
#include "tiles/TileSprite.h"
#include "tiles/pieces/TileAnimal.h"
#include "tiles/pieces/TileBird.h"
#include "tiles/pieces/TileButterfly.h"
#include "tiles/pieces/TileLine.h"

namespace {

struct TileClass {
    TileRange kinds;
    TileSprite* (*make)();
};

template <class Tile>
constexpr TileClass draws(TileRange kinds) {
    return {kinds, []() -> TileSprite* { return engine::make<Tile>(); }};
}

template <class Tile>
constexpr TileClass draws(TileConst kind) {
    return draws<Tile>({kind, kind});
}

constexpr TileClass kClasses[] = {
    // Pieces and specials.
    draws<TileAnimal>(TileConst::Piece),         draws<TileLine>(TileConst::RowBlaster),
    draws<TileColumn>(TileConst::ColumnBlaster), draws<TileWrap>(TileConst::Wrap),
    draws<TileBird>(TileConst::ColourBomb),      draws<TileButterfly>(TileConst::Butterfly),
};

TileSprite* createPiece(Colour colour, Special special) {
    switch (special) {
        case Special::RowBlaster: return TileSprite::create(TileConst::RowBlaster, colour);
        case Special::ColumnBlaster: return TileSprite::create(TileConst::ColumnBlaster, colour);
        case Special::Wrap: return TileSprite::create(TileConst::Wrap, colour);
        case Special::ColourBomb: return TileSprite::create(TileConst::ColourBomb);
        case Special::Butterfly: return TileSprite::create(TileConst::Butterfly, colour);
        case Special::None: break;
    }
    return std::ranges::count(kColours, colour) > 0 ? TileSprite::create(TileConst::Piece, colour) : nullptr;
}

}  // namespace

TileSprite* TileSprite::create(const Property& property) {
    if (isOneOf(property.kind, TileConst::None, TileConst::Nothing)) return nullptr;

    const auto* row =
        std::ranges::find_if(kClasses, [&](const TileClass& each) { return each.kinds.contains(property.kind); });
    TileSprite* tile = row != std::end(kClasses) ? row->make() : engine::make<TileSprite>();
    tile->init(property);
    return tile;
}

TileSprite* TileSprite::create(TileConst kind, std::vector<int> params) {
    return create(kind, Colour::None, std::move(params));
}

TileSprite* TileSprite::create(TileConst kind, Colour colour, std::vector<int> params) {
    return create({.kind = kind, .level = static_cast<int>(colour), .params = std::move(params)});
}

TileSprite* TileSprite::create(ItemSpriteType layer, const GameItemData& item) {
    if (layer != ItemSpriteType::Item) return nullptr;

    switch (item.itemType) {
        case GameItemType::Piece: return createPiece(item.color, item.special);
        case GameItemType::Snow: return create(item.snow);
        case GameItemType::Coin: return create(item.coin);
        case GameItemType::Crystal: return create(TileConst::Crystal, item.color);
        case GameItemType::HoneyJar: return create(TileConst::HoneyJar);
        case GameItemType::Butterfly: return create(TileConst::Butterfly, item.color);
        case GameItemType::Life: return create(TileConst::Life, item.color);
        case GameItemType::Chameleon: return create(TileConst::Chameleon);
        default: engine::showMessageBox("not support itemtype", "error"); return nullptr;
    }
}

TileSprite* TileSprite::clone(bool bonus) const {
    Property property = property_;
    property.bonus = bonus;
    return clone(property);
}

TileSprite* TileSprite::clone(const Property& property) const {
    TileSprite* copy = create(property);
    if (!copy) return nullptr;

    copy->setPosition(getPosition());
    copy->setLocalZOrder(getLocalZOrder());
    if (!spine_ || !copy->spine_) return copy;

    copy->spine_->getSkeletonNode().setTime(spine_->getSkeletonNode().getTime());
    for (const auto& child : spine_->getSlotChildren(kDefaultSlot)) {
        if (const auto* tile = dynamic_cast<const TileSprite*>(child.get())) copy->addSlotChild(tile->clone());
    }
    return copy;
}
