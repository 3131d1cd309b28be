#pragma once

#include <array>

#include "board/model/IntCoord.h"

/// A side of a cell. Fences also accept `Any`; the side counters also accept the three composites.
enum class TileSide {
    Any = -1,
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    TopAndBottom = 4,
    LeftAndRight = 5,
    All = 6,
};

inline constexpr std::array kSides{TileSide::Top, TileSide::Bottom, TileSide::Left, TileSide::Right};

constexpr bool isSingleSide(TileSide side) {
    return side >= TileSide::Top && side <= TileSide::Right;
}

/// Whether `sides`, single or composite, names the single side `side`.
constexpr bool includesSide(TileSide sides, TileSide side) {
    switch (sides) {
        case TileSide::TopAndBottom: return side == TileSide::Top || side == TileSide::Bottom;
        case TileSide::LeftAndRight: return side == TileSide::Left || side == TileSide::Right;
        case TileSide::All: return true;
        default: return sides == side;
    }
}

/// The side of the neighbour that faces back. Anything but a single side is its own opposite.
constexpr TileSide opposite(TileSide side) {
    switch (side) {
        case TileSide::Top: return TileSide::Bottom;
        case TileSide::Bottom: return TileSide::Top;
        case TileSide::Left: return TileSide::Right;
        case TileSide::Right: return TileSide::Left;
        default: return side;
    }
}

/// The step that crosses a single side.
constexpr IntCoord stepAcross(TileSide side) {
    switch (side) {
        case TileSide::Top: return {-1, 0};
        case TileSide::Bottom: return {1, 0};
        case TileSide::Left: return {0, -1};
        case TileSide::Right: return {0, 1};
        default: return {0, 0};
    }
}

constexpr IntCoord neighbour(IntCoord cell, TileSide side) {
    return cell + stepAcross(side);
}
