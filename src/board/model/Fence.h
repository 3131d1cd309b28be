#pragma once

#include <array>

#include "board/model/TileConst.h"

/// The walls and breakable fences on the four sides of a cell.
class Fence {
public:
    /// `hasSide` and `isBreakable` accept `TileSide::Any`; everything else takes a single side.
    bool hasSide(TileSide side) const;
    bool isBreakable(TileSide side) const;
    bool hasSideOpposite(TileSide side) const { return isSingleSide(side) && hasSide(opposite(side)); }
    bool isSideClosed() const;
    bool isDying(TileSide side) const { return getSide(side) == TileConst::FenceDying; }

    TileConst getSide(TileSide side) const { return sides_[index(side)]; }
    /// 1 to 3 for a fence, else 0.
    int getSideLevel(TileSide side) const { return tiles::fencesOn(side).levelOf(getSide(side)); }

    void setSide(TileSide side, TileConst kind) { sides_[index(side)] = kind; }
    void setBreakable(TileSide side, bool breakable) { breakable_[index(side)] = breakable; }

    /// Takes a level off a fence; the last one leaves it dying. False if there is nothing to break.
    bool doBreak(TileSide side);

    /// Whether a mask with one bit a side names this side.
    static bool isSideEffect(TileSide side, int mask) { return (mask >> index(side) & 1) != 0; }
    static int getSideOffsetX(TileSide side) { return stepAcross(side).col; }
    static int getSideOffsetY(TileSide side) { return stepAcross(side).row; }

private:
    static unsigned index(TileSide side) { return static_cast<unsigned>(side); }

    std::array<bool, kSides.size()> breakable_{};
    std::array<TileConst, kSides.size()> sides_{};
};
