#include "tiles/mechanisms/SideLayout.h"

#include "engine/scene/Node.h"

void layAlongSide(engine::Node& child, TileSide side) {
    const IntCoord outwards = stepAcross(side);
    // Counts in half cells, with rows running down and y up: a step of column 1, row 0 gives (2,
    // 1), the middle of the right edge.
    child.setPosition(engine::Vec2(1 + outwards.col, 1 - outwards.row) * (kCellSize / 2.0f));
    child.setRotation(rotationTo(side));
}
