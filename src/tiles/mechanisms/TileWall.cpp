/*
 * Loops a wall's skeleton along the side that its kind names.
 */
#include "tiles/mechanisms/TileWall.h"

#include "component/animation/Spine.h"
#include "tiles/mechanisms/SideLayout.h"

void TileWall::initialize() {
    spineFiles_[State::Normal] = "divide";
}

void TileWall::layout() {
    // Relies on the wall kinds being consecutive and in the order of TileSide.
    if (spine_) layAlongSide(*spine_, static_cast<TileSide>(getKind() - tiles::kWalls.first));
}

void TileWall::standAnimation() {
    playLoop("stand");
}
