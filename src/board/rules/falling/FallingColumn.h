#pragma once

/// A vertical run of cells through which items fall straight down. Holes, blockers, fences and portals cut
/// a board column into several.
struct FallingColumn {
    int startRow = 0;
    int col = 0;
    int length = 0;

    int lastRow() const { return startRow + length - 1; }
    bool operator==(const FallingColumn&) const = default;
};

/// Where an empty cell can get its next item from.
enum class FallingSourceType {
    None = 0,
    Top = 1,
    LeftUp = 2,
    RightUp = 3,
    LeftRightUp = 4,
    Pass = 5,  ///< through the portal whose exit the cell is
    Product = 6,
    TopLeftUp = 7,
    TopRightUp = 8,
    TopLeftRightUp = 9,
    PassLeftUp = 10,
    PassRightUp = 11,
    PassLeftRightUp = 12,
};
