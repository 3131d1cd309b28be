/*
 * Answers for a single side or for any of them, and wears breakable fences down level by level. A
 * dying fence still counts as a side until `setSide` replaces it.
 */
#include "board/model/Fence.h"

#include <algorithm>

bool Fence::hasSide(TileSide side) const {
    if (side != TileSide::Any) return getSide(side) != TileConst::None;
    return std::ranges::any_of(sides_, [](TileConst kind) { return kind != TileConst::None; });
}

bool Fence::isBreakable(TileSide side) const {
    if (side != TileSide::Any) return breakable_[index(side)];
    return std::ranges::find(breakable_, true) != breakable_.end();
}

bool Fence::isSideClosed() const {
    return std::ranges::find(sides_, TileConst::None) == sides_.end();
}

bool Fence::doBreak(TileSide side) {
    if (!isSingleSide(side) || !isBreakable(side)) return false;
    const int level = getSideLevel(side);
    if (level == 0) return false;

    // Relies on the levels being consecutive kinds. A fence of level 3 goes to 2, then 1, then
    // dying, and that last break also makes it unbreakable.
    setSide(side, level > 1 ? getSide(side) - 1 : TileConst::FenceDying);
    setBreakable(side, level > 1);
    return true;
}
