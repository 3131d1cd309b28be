#pragma once

#include "board/model/TileConst.h"
#include "engine/base/Geometry.h"
#include "tiles/ItemSpriteType.h"

class GameBoardLogic;
class TileSprite;
namespace engine {
class Node;
}

/// The board view, as tile sprites see it: for the steps that reach beyond their own cell.
class TileStage {
public:
    virtual ~TileStage() = default;

    /// The centre of a cell in the space of the board node.
    static engine::Vec2 getGameItemPosInView(IntCoord cell) { return {cellCentre(cell).x, cellCentre(cell).y}; }

    virtual GameBoardLogic& logic() const = 0;
    /// The parent of every cell's sprites, and of the effects between them.
    virtual engine::Node& boardNode() = 0;

    /// Null for an empty layer or a cell outside the board.
    virtual TileSprite* getTileSprite(IntCoord cell, ItemSpriteType layer) const = 0;
    /// The first sprite of a kind, in scan order.
    virtual TileSprite* findTileSprite(TileConst kind, ItemSpriteType layer) const = 0;

    /// The sprite becomes the cell's item, at the item layer's z-order. The one that was there is removed.
    virtual void replaceItemSprite(IntCoord cell, TileSprite& sprite) = 0;
    /// Hides or shows what lies on a flip floor.
    virtual void flipItems(IntCoord cell, bool hidden) = 0;
};
