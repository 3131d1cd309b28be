/*
 * Builds the node that draws a look, and reads back the look of a node that has changed since. Sea
 * animals, portals and dig blocks have factories of their own; other layers become tile sprites.
 * Both directions must agree on the storage: a tile sprite keeps the colour as its property's
 * level and the param as the first of its params.
 */
#include "board_view/cell/LayerNodes.h"

#include "board/model/SeaAnimal.h"
#include "engine/nodes/Sprite.h"
#include "tiles/TileSprite.h"
#include "tiles/dig/TileDigGround.h"
#include "tiles/dig/TileDigJewel.h"
#include "tiles/mechanisms/LinkedItemAnimation.h"

namespace {

/// The pictures are upright; the anchor is the middle of the cell that ends up at the top left.
struct SeaAnimalPicture {
    const char* frame;
    IntCoord cells;
    engine::Vec2 anchor;
    float rotation;
};

// With three rows by two columns, 1/4 across and 5/6 up is the middle of the top left cell. Turned
// by 90, the bottom left cell takes that place, hence 1/6.
constexpr SeaAnimalPicture kSeaAnimals[]{
    {"bubbles/wai_1.png", {2, 1}, {1 / 2.f, 3 / 4.f}, 0}, {"bubbles/wai_1.png", {2, 1}, {1 / 2.f, 3 / 4.f}, -90},
    {"bubbles/wai_2.png", {3, 2}, {1 / 4.f, 5 / 6.f}, 0}, {"bubbles/wai_2.png", {3, 2}, {1 / 4.f, 1 / 6.f}, 90},
    {"bubbles/wai_3.png", {3, 3}, {1 / 6.f, 5 / 6.f}, 0},
};

// Rows are found by their distance from SmallUpright, so they must keep the enum's order. A kind
// beyond the table gives null.
engine::Node* createSeaAnimal(int kind) {
    const int index = kind - static_cast<int>(SeaAnimalKind::SmallUpright);
    if (index < 0 || index >= std::ssize(kSeaAnimals)) return nullptr;
    const SeaAnimalPicture& picture = kSeaAnimals[index];
    auto* animal = engine::Sprite::createWithSpriteFrameName(picture.frame);
    if (!animal) return nullptr;
    animal->setContentSize(engine::Size{static_cast<float>(picture.cells.col), static_cast<float>(picture.cells.row)} *
                           kCellSize);
    animal->setAnchorPoint(picture.anchor);
    animal->setRotation(picture.rotation);
    return animal;
}

// Whatever is not ground is taken for a jewel, so a block with no level left must be turned away
// before.
engine::Node* createDigBlock(TileConst kind) {
    if (tiles::kDigGround.contains(kind)) return TileDigGround::create(tiles::kDigGround.levelOf(kind));
    return TileDigJewel::create(tiles::kDigJewels.levelOf(kind));
}

}  // namespace

engine::Node* createLayerNode(ItemSpriteType layer, const TileLook& look) {
    if (look.empty() || look.isInTransition()) return nullptr;
    switch (layer) {
        // The param is read unchecked here and for portals: their looks carry one whenever they
        // are not empty.
        case ItemSpriteType::SeaAnimal: return createSeaAnimal(*look.param);
        case ItemSpriteType::Portal: return LinkedItemAnimation::createPortal(*look.param, kCellSize);
        case ItemSpriteType::DigBlock: return createDigBlock(look.kind);
        default: break;
    }
    TileSprite::Property property{.kind = look.kind, .level = static_cast<int>(look.colour)};
    if (look.param) property.params = {*look.param};
    return TileSprite::create(property);
}

TileLook lookShownBy(const engine::Node& node, const TileLook& made) {
    TileLook shown = made;
    if (const auto* sprite = dynamic_cast<const TileSprite*>(&node)) {
        const TileSprite::Property& property = sprite->getProperty();
        shown.kind = property.kind;
        // Without this condition a look made with no colour, such as snow, could gain one from the
        // property and no longer equal what the records ask for.
        if (made.colour != Colour::None) shown.colour = static_cast<Colour>(property.level);
        if (made.param && !property.params.empty()) shown.param = property.params.front();
    } else if (const auto* ground = dynamic_cast<const TileDigGround*>(&node)) {
        shown.kind = tiles::kDigGround.atLevel(ground->getLevel());
    } else if (const auto* jewel = dynamic_cast<const TileDigJewel*>(&node)) {
        shown.kind = tiles::kDigJewels.atLevel(jewel->getLevel());
    }
    return shown;
}
