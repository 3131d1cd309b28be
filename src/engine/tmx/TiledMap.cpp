/*
 * Turns a parsed map into nodes: a child for each layer, holding the sprites of its tiles, its
 * image or its tile objects. The constructor keeps the map and builds the whole tree from it in
 * one go. Sprites are placed with y up, whereas tiles are stored from the top row down. Where no
 * picture or sprite can be had, just that sprite is left out.
 */
#include "engine/tmx/TiledMap.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Sprite.h"
#include "engine/tmx/TmxReader.h"
#include "engine/tmx/TmxTextures.h"

namespace engine {
namespace {

constexpr float kQuarterTurn = 90;

Sprite* spriteOf(const TmxImage& image, const std::optional<Rect>& region = std::nullopt) {
    if (region) return Sprite::createWithTexture(textureOf(image), *region);
    // A key colour has to go through textureOf, even for a whole picture; the path alone doesn't
    // carry it.
    return image.keyColour ? Sprite::createWithTexture(textureOf(image)) : Sprite::create(image.path);
}

/// Mirrors the sprite as the tile says, and puts the lower left of the result at `corner`.
void place(Sprite& sprite, TmxTile tile, Vec2 corner) {
    Size size = sprite.getContentSize();
    if (tile.flippedDiagonally) {
        // Swapping the axes is a flip and then a quarter turn, after which the other two flips have changed places.
        sprite.setRotation(kQuarterTurn);
        sprite.setFlippedX(tile.flippedY);
        // With the diagonal flip alone, the sprite is flipped in y and turned. With the x flip as
        // well, the two flips cancel out and a plain quarter turn is left.
        sprite.setFlippedY(!tile.flippedX);
        std::swap(size.width, size.height);
    } else {
        sprite.setFlippedX(tile.flippedX);
        sprite.setFlippedY(tile.flippedY);
    }
    // Uses the size after the turn: a 32 by 16 tile then covers 16 by 32, and its middle is 8
    // right of the corner and 16 above it.
    sprite.setPosition(corner + size.centre());
}

}  // namespace

TiledMap* TiledMap::create(const std::string& path) {
    auto map = readTmx(path);
    return map ? make<TiledMap>(std::move(*map)) : nullptr;
}

TiledMap::TiledMap(TmxMap map) : map_(std::move(map)) {
    Node::setContentSize(map_.size());
    int z = 0;
    for (const TmxLayer& layer : map_.layers) {
        Node* node = Node::create();
        node->setName(layer.name);
        node->setVisible(layer.visible);
        // The sprites are children of this node, so the layer's opacity has to cascade to reach
        // them.
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
        node->setOpacity(static_cast<std::uint8_t>(std::lround(layer.opacity * kOpaque)));
        switch (layer.kind) {
            case TmxLayer::Kind::Tiles: addTiles(layer, *node); break;
            case TmxLayer::Kind::Image: addImage(layer, *node); break;
            case TmxLayer::Kind::Objects: addTileObjects(layer, *node); break;
        }
        // A layer without any sprites still takes its number, which keeps z equal to the layer's
        // index.
        addChild(node, z++);
    }
}

void TiledMap::addTiles(const TmxLayer& layer, Node& parent) const {
    for (int index = 0; index < std::ssize(layer.tiles); ++index) {
        const TmxTile tile = layer.tiles[index];
        const auto picture = map_.pictureOf(tile);
        // An empty cell has the id 0, which lies below the sets' first ids, and so ends up without
        // a picture.
        Sprite* sprite = picture ? spriteOf(picture->image, picture->region) : nullptr;
        if (!sprite) continue;

        // Turns the row round: with 10 columns and 5 rows, index 23 is in the third row from the
        // top, at cell (3, 2).
        const Vec2 cell(index % map_.columns, map_.rows - 1 - index / map_.columns);
        // This is the cell's lower left, so a tile larger than the cell sticks out at the top and
        // right.
        place(*sprite, tile, cell * map_.tileSize.toVec2() + layer.offset + picture->offset);
        parent.addChild(sprite);
    }
}

void TiledMap::addImage(const TmxLayer& layer, Node& parent) const {
    Sprite* sprite = layer.image.path.empty() ? nullptr : spriteOf(layer.image);
    if (!sprite) return;
    // Hangs the image from the map's top left corner, whatever its height.
    sprite->setAnchorPoint({0, 1});
    sprite->setPosition(layer.offset + Vec2{0, map_.size().height});
    parent.addChild(sprite);
}

void TiledMap::addTileObjects(const TmxLayer& layer, Node& parent) const {
    std::vector<const TmxObject*> objects;
    for (const TmxObject& object : layer.objects) objects.push_back(&object);
    if (layer.drawsTopDown) {
        // Higher objects come first, so lower ones are drawn over them; equal heights keep their
        // file order. Sorting pointers leaves the map itself as it was.
        std::ranges::stable_sort(objects, std::greater(), [](const TmxObject* object) { return object->bounds.y; });
    }

    for (const TmxObject* object : objects) {
        const auto picture = object->visible ? map_.pictureOf(object->tile) : std::nullopt;
        Sprite* sprite = picture ? spriteOf(picture->image, picture->region) : nullptr;
        if (!sprite) continue;

        // An object without a size shows its picture at the picture's own size.
        if (object->bounds.size() != Size{}) sprite->setContentSize(object->bounds.size());
        sprite->setFlippedX(object->tile.flippedX);
        sprite->setFlippedY(object->tile.flippedY);
        // Tile objects are placed by their lower left and also turn about it, so the anchor goes
        // there.
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(object->bounds.origin() + picture->offset);
        sprite->setRotation(object->rotation);
        parent.addChild(sprite);
    }
}

}  // namespace engine
