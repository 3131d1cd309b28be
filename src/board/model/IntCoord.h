#pragma once

#include <array>
#include <compare>

/// The board in play is this many cells each way.
inline constexpr int kBoardSize = 9;

/// The side of a cell, in the units of the board view.
inline constexpr int kCellSize = 70;

/// A cell of the board, or a step from one cell to another. Row 0 is at the top. Cells sort in scan order.
struct IntCoord {
    int row = -1;
    int col = -1;

    friend constexpr auto operator<=>(const IntCoord&, const IntCoord&) = default;
    friend constexpr IntCoord operator+(IntCoord a, IntCoord b) { return {a.row + b.row, a.col + b.col}; }
    friend constexpr IntCoord operator-(IntCoord a, IntCoord b) { return {a.row - b.row, a.col - b.col}; }
    friend constexpr IntCoord operator*(IntCoord a, int times) { return {a.row * times, a.col * times}; }
    constexpr IntCoord operator-() const { return {-row, -col}; }
};

inline constexpr IntCoord kNoCell{-1, -1};

/// Every cell of the board in scan order: row by row from the top, each row from the left.
inline constexpr auto kAllCells = [] {
    std::array<IntCoord, kBoardSize * kBoardSize> cells;
    for (int i = 0; i < kBoardSize * kBoardSize; ++i) cells[i] = {i / kBoardSize, i % kBoardSize};
    return cells;
}();

/// Whether a position is one of `kAllCells`.
constexpr bool isOnBoard(IntCoord pos) {
    return pos.row >= 0 && pos.row < kBoardSize && pos.col >= 0 && pos.col < kBoardSize;
}

/// Whether two cells share a side.
constexpr bool areNeighbours(IntCoord a, IntCoord b) {
    const IntCoord step = a - b;
    return step.row * step.row + step.col * step.col == 1;
}

/// The number of steps from side to side that lead from one cell to another.
constexpr int stepsBetween(IntCoord a, IntCoord b) {
    return (a.row > b.row ? a.row - b.row : b.row - a.row) + (a.col > b.col ? a.col - b.col : b.col - a.col);
}

/// A point in the board view's own space, y up.
struct BoardPoint {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

constexpr BoardPoint cellCentre(IntCoord cell) {
    return {(static_cast<float>(cell.col) - 0.5f) * kCellSize,
            (static_cast<float>(kBoardSize - cell.row) + 0.5f) * kCellSize};
}
