/*
 * Holds a view for each cell of the grid and carries the board's data into it. A frame's pass
 * redraws the cells whose flags are up and lowers those flags; once the board takes input, it also
 * settles the views, frame after frame, until none is still playing. The other methods find or
 * replace single sprites for tiles that use this object as their stage.
 */
#include "board_view/BoardCells.h"

#include "board/GameBoardLogic.h"
#include "board_view/effects/CellEffects.h"
#include "tiles/TileSprite.h"

BoardCells::BoardCells(GameBoardLogic& logic, engine::Node& node) : logic_(logic), node_(node) {
    buildCells();
}

void BoardCells::buildCells() {
    for (IntCoord cell : kAllCells) {
        // `at` indexes by row * kBoardSize + col, so the cells must come row by row, and a view
        // must be in place before `update` looks it up.
        views_.emplace_back(cell, node_, this);
        update(cell, ItemView::Entrance::Quiet);
    }
    for (ItemView& view : views_) view.initWithLogic();
}

void BoardCells::reInitByGameBoardLogic() {
    for (ItemView& view : views_) {
        view.takeClippingNodeToSprite();
        view.cleanEnterClippingSpriteOfItem();
        while (!view.layers().empty()) view.removeItemSprite(view.layers().begin()->first);
    }
    views_.clear();
    buildCells();
}

void BoardCells::updateItemViewByLogic() {
    for (IntCoord cell : kAllCells) {
        if (logic_.cellAt(cell).needUpdate || logic_.itemAt(cell).needUpdate) update(cell);
    }
    if (!logic_.takesInput()) {
        isSettled_ = false;
    } else if (!isSettled_) {
        settle();
    }
}

void BoardCells::update(IntCoord cell, ItemView::Entrance entrance) {
    GameBoardData& ground = logic_.cellAt(cell);
    GameItemData& item = logic_.itemAt(cell);
    at(cell).update(ground, item, entrance);
    ground.needUpdate = item.needUpdate = item.forceUpdate = false;
}

void BoardCells::settle() {
    isSettled_ = true;
    for (ItemView& view : views_) {
        CellEffects::clearBeamMarks(view);
        // One busy cell clears the flag again, so the next frame tries them all once more; the
        // idle ones still settle now.
        if (!view.settle(logic_.cellAt(view.cell()), logic_.itemAt(view.cell()))) isSettled_ = false;
    }
}

TileSprite* BoardCells::getTileSprite(IntCoord cell, ItemSpriteType layer) const {
    return logic_.isPosValid(cell) ? at(cell).getTileSprite(layer) : nullptr;
}

TileSprite* BoardCells::findTileSprite(TileConst kind, ItemSpriteType layer) const {
    for (const ItemView& view : views_) {
        if (TileSprite* sprite = view.getTileSprite(layer); sprite && sprite->getKind() == kind) return sprite;
    }
    return nullptr;
}

void BoardCells::replaceItemSprite(IntCoord cell, TileSprite& sprite) {
    // The look comes from the board's present data, so the next update finds the layer already
    // right and keeps this sprite.
    const TileLook look = TileLook::of(ItemSpriteType::Item, logic_.cellAt(cell), logic_.itemAt(cell));
    at(cell).put({{ItemSpriteType::Item, {.node = &sprite, .look = look, .restScale = sprite.getScaleXY()}}});
}
