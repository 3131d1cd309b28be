#pragma once

#include <vector>

#include "board/model/TileConst.h"

class BoardMap;

/// The cells that the explorer walks, from where it starts to where the road pieces stop leading on, and how far it
/// has come. A level without an explorer has an empty road.
class ExploreRoad {
public:
    struct Road {
        IntCoord pos;
        TileConst kind;
    };

    /// Follows the pieces from the explorer's cell. Pieces that nothing leads to are no part of the road.
    static ExploreRoad trace(const BoardMap& board);

    const std::vector<Road>& cells() const { return cells_; }
    bool empty() const { return cells_.empty(); }
    bool atEnd() const { return roadIndex_ + 1 >= cells_.size(); }

    /// The explorer's cell. The road must not be empty.
    IntCoord here() const { return cells_[roadIndex_].pos; }
    /// These two need a road that is not at its end.
    IntCoord next() const { return cells_[roadIndex_ + 1].pos; }
    void advance() { ++roadIndex_; }

    /// Left or right: the way of the next level stretch of road, or else of the last one.
    TileSide facing() const;

private:
    std::vector<Road> cells_;
    std::size_t roadIndex_ = 0;
};
