/*
 * Sets a coin's level through its kind, then asks for the matching stand loop.
 */
#include "tiles/blockers/TileCoin.h"

void TileCoin::initialize() {
    setLayers(tiles::kCoins, "movableblock");
}

void TileCoin::setLevel(int level) {
    property_.kind = levels_.atLevel(level);
    standAnimation();
}
