/*
 * Keeps one bit per cell, numbered row by row, so inserting a cell twice changes nothing.
 */
#pragma once

#include <bitset>

#include "board/model/IntCoord.h"

/// A set of the board's cells.
class CellSet {
public:
    void insert(IntCoord pos) { bits_.set(indexOf(pos)); }
    bool contains(IntCoord pos) const { return bits_.test(indexOf(pos)); }

private:
    // The position must be on the board: a column outside it could land on another row's bit.
    static std::size_t indexOf(IntCoord pos) { return static_cast<std::size_t>(pos.row * kBoardSize + pos.col); }

    std::bitset<kAllCells.size()> bits_;
};
