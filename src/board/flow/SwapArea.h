#pragma once

#include <array>

#include "board/model/TileSide.h"

class BoardMap;

/// A place where a reshuffle can plant a move: three cells that get one colour, such that swapping the first onto
/// `target` makes a run.
struct SwapArea {
    /// Where the two other cells of the run lie, seen by the piece as it moves.
    enum class Shape {
        T,   ///< On either side of the target.
        L,   ///< To its right.
        RL,  ///< To its left.
        I,   ///< Straight ahead.
    };

    /// The moving piece comes from the side `from` of the target.
    SwapArea(IntCoord target, Shape shape, TileSide from);

    /// Whether the board lets that swap be made and those cells match.
    bool isValide(const BoardMap& board) const;

    IntCoord target;
    TileSide from;
    std::array<IntCoord, 3> cells;  ///< The moving piece, then the rest of the run.
};

/// Two neighbours that a reshuffle can make into a swap with a colour bomb.
struct SpecialSwapArea {
    IntCoord cell;
    TileSide partnerSide;

    IntCoord partner() const { return neighbour(cell, partnerSide); }
    bool isValide(const BoardMap& board) const;
};
