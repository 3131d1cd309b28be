/*
 * Keeps a counter for each side of each cell; `add`, `sub` and `has` split composite sides into
 * single ones and go through `get` and `set`, which handle one side at a time.
 */
#include "board/model/ItemSideEffectMap.h"

#include <algorithm>

void ItemSideEffectMap::add(IntCoord cell, TileSide sides) {
    for (TileSide side : kSides) {
        if (includesSide(sides, side)) set(cell, side, get(cell, side) + 1);
    }
}

void ItemSideEffectMap::sub(IntCoord cell, TileSide sides) {
    for (TileSide side : kSides) {
        if (includesSide(sides, side)) set(cell, side, std::max(0, get(cell, side) - 1));
    }
}

bool ItemSideEffectMap::has(IntCoord cell, TileSide sides) const {
    // Without this, a value that includes no side would pass `all_of` with nothing checked.
    if (sides < TileSide::Top || sides > TileSide::All) return false;
    return std::ranges::all_of(kSides,
                               [&](TileSide side) { return !includesSide(sides, side) || get(cell, side) != 0; });
}

int ItemSideEffectMap::get(IntCoord cell, TileSide side) const {
    return isSingleSide(side) ? counters_[cell][static_cast<std::size_t>(side)] : 0;
}

void ItemSideEffectMap::set(IntCoord cell, TileSide side, int value) {
    if (isSingleSide(side)) counters_[cell][static_cast<std::size_t>(side)] = value;
}
