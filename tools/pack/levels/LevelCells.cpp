/*
 * Answers what a cell holds and which cells hold a kind, from the decoded config. Positions off
 * the board give `None` instead of indexing outside the grid, so callers can ask about a neighbour
 * without checking for the edge.
 */
#include "pack/levels/LevelCells.h"

#include <algorithm>

#include "board/model/GameItemData.h"

namespace pack {

TileConst LevelCells::kindAt(IntCoord pos, TileRange family) const {
    return isOnBoard(pos) ? config_.tileGrid[pos.row][pos.col].getProperty(family) : TileConst::None;
}

::Colour LevelCells::colourAt(IntCoord pos) const {
    return isOnBoard(pos) ? GameItemData::colourOfAnimalDef(config_.specialAnimalAt(pos)) : ::Colour::None;
}

std::vector<IntCoord> LevelCells::with(TileRange family) const {
    std::vector<IntCoord> cells;
    std::ranges::copy_if(kAllCells, std::back_inserter(cells),
                         [&](IntCoord pos) { return kindAt(pos, family) != TileConst::None; });
    return cells;
}

}  // namespace pack
