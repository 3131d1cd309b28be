#pragma once

#include "board/model/ItemKinds.h"
#include "board/model/TileSide.h"

/// A vertical run of cells through which items fall straight down. Holes, blockers, fences and portals cut
/// a board column into several.
struct FallingColumn {
    int startRow = 0;
    int col = 0;
    int length = 0;

    int lastRow() const { return startRow + length - 1; }
    IntCoord top() const { return {startRow, col}; }
    IntCoord bottom() const { return {lastRow(), col}; }
    bool operator==(const FallingColumn&) const = default;
};

/// Where an empty cell can get its next item from.
enum class FallingSourceType {
    None = 0,
    Top = 1,
    LeftUp = 2,
    RightUp = 3,
    LeftRightUp = 4,
    Pass = 5,  ///< Through the portal whose exit the cell is.
    Product = 6,
    TopLeftUp = 7,
    TopRightUp = 8,
    TopLeftRightUp = 9,
    PassLeftUp = 10,
    PassRightUp = 11,
    PassLeftRightUp = 12,
};

constexpr bool fedFromTop(FallingSourceType type) {
    using enum FallingSourceType;
    return isOneOf(type, Top, TopLeftUp, TopRightUp, TopLeftRightUp);
}

constexpr bool fedByPortal(FallingSourceType type) {
    using enum FallingSourceType;
    return isOneOf(type, Pass, PassLeftUp, PassRightUp, PassLeftRightUp);
}

/// `side` is left or right.
constexpr bool fedFromCorner(FallingSourceType type, TileSide side) {
    using enum FallingSourceType;
    if (isOneOf(type, LeftRightUp, TopLeftRightUp, PassLeftRightUp)) return true;
    return side == TileSide::Left ? isOneOf(type, LeftUp, TopLeftUp, PassLeftUp)
                                  : isOneOf(type, RightUp, TopRightUp, PassRightUp);
}

/// The cell above the left or right neighbour.
constexpr IntCoord upperCorner(IntCoord pos, TileSide side) {
    return neighbour(neighbour(pos, TileSide::Top), side);
}
