#pragma once

/// Shorthand for the playback of records.

#include <functional>

#include "board/model/GameBoardActionDataSet.h"
#include "board_view/BoardCells.h"
#include "tiles/TileSprite.h"

/// A step for a sprite, with the record's cells.
inline TileSprite::Animation stepFor(BoardCells& cells, GameBoardActionDataSet& record,
                                     std::function<void()> done = {}) {
    TileSprite::Animation step;
    step.setCoord(record.firstPos, record.secondPos).setStage(cells).setAction(record);
    if (done) step.setOnCompleted(std::move(done));
    return step;
}

/// Puts a sprite that belongs to no cell on the board.
inline TileSprite& addLooseSprite(BoardCells& cells, TileSprite& sprite, engine::Vec2 position) {
    sprite.setPosition(position);
    cells.boardNode().addChild(&sprite, sprite.getBoardZOrder());
    return sprite;
}
