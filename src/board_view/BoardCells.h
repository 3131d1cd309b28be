#pragma once

#include <deque>

#include "board_view/cell/ItemView.h"
#include "tiles/TileStage.h"

/// The pictures of all the cells of a board, kept in step with it.
class BoardCells : public TileStage {
public:
    /// Builds the cells as children of `node`.
    BoardCells(GameBoardLogic& logic, engine::Node& node);

    /// The cell must be on the grid.
    ItemView& at(IntCoord cell) { return views_[indexOf(cell)]; }
    const ItemView& at(IntCoord cell) const { return views_[indexOf(cell)]; }
    auto begin() { return views_.begin(); }
    auto end() { return views_.end(); }

    /// Once a frame, after the board's own step: updates the cells that it has flagged.
    void updateItemViewByLogic();
    void update(IntCoord cell, ItemView::Entrance entrance = ItemView::Entrance::Animated);
    /// Builds every cell anew.
    void reInitByGameBoardLogic();
    /// Whether the board waits for the player and every cell has finished playing.
    bool isSettled() const { return isSettled_; }

    GameBoardLogic& logic() const override { return logic_; }
    engine::Node& boardNode() override { return node_; }
    TileSprite* getTileSprite(IntCoord cell, ItemSpriteType layer) const override;
    TileSprite* findTileSprite(TileConst kind, ItemSpriteType layer) const override;
    void replaceItemSprite(IntCoord cell, TileSprite& sprite) override;
    void flipItems(IntCoord cell, bool hidden) override { at(cell).flipItems(hidden); }

private:
    static std::size_t indexOf(IntCoord cell) { return static_cast<std::size_t>(cell.row * kBoardSize + cell.col); }
    void buildCells();
    void settle();

    GameBoardLogic& logic_;
    engine::Node& node_;
    std::deque<ItemView> views_;
    bool isSettled_ = false;
};
