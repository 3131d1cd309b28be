#pragma once

#include <array>

#include "board/model/Grid.h"
#include "board/model/TileSide.h"

/// For each side of each cell, the number of matches and blasts that have reached it and not yet been spent on a
/// fence or a neighbour.
class ItemSideEffectMap {
public:
    void clear() { counters_.fill({}); }

    /// `add`, `sub` and `has` accept composite sides. No counter goes below zero.
    void add(IntCoord cell, TileSide sides);
    void sub(IntCoord cell, TileSide sides);
    /// Whether every side named has been reached.
    bool has(IntCoord cell, TileSide sides) const;

    int get(IntCoord cell, TileSide side) const;
    void set(IntCoord cell, TileSide side, int value);
    bool empty(IntCoord cell) const { return counters_[cell] == Counters{}; }

private:
    using Counters = std::array<int, kSides.size()>;

    Grid<Counters> counters_;
};
