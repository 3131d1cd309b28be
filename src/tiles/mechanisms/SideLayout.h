#pragma once

#include "board/model/TileSide.h"

namespace engine {
class Node;
}

/// The clockwise turn that takes something drawn for the top of a cell to a side.
constexpr float rotationTo(TileSide side) {
    switch (side) {
        case TileSide::Right: return 90;
        case TileSide::Bottom: return 180;
        case TileSide::Left: return 270;
        default: return 0;
    }
}

/// Lays a child of a tile along one of the tile's sides.
void layAlongSide(engine::Node& child, TileSide side);
