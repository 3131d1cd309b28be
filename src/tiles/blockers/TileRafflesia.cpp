/*
 * Sets up a flower that covers two by two cells.
 */
#include "tiles/blockers/TileRafflesia.h"

void TileRafflesia::initialize() {
    // Level 1 is the kind just above RafflesiaRipe, so the loss of the last level lands on
    // RafflesiaRipe itself.
    setLayers({TileConst::RafflesiaRipe + 1, TileConst::RafflesiaNew}, "bigblock");
    scaleToCell_ = false;
    setContentSize({2 * kCellSize, 2 * kCellSize});
}
