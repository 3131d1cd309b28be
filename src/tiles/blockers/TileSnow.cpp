#include "tiles/blockers/TileSnow.h"

#include <fmt/format.h>

void TileSnow::initialize() {
    setLayers(tiles::kSnow, "block");
}

std::string TileSnow::animationName(std::string_view motion, int level) const {
    return fmt::format("lv{:02}_{}", level, motion);
}

TileSprite::Step TileSnow::playLoss() {
    // The last layer bursts over the piece that falls into its place.
    if (getLevel() == 0) setLocalZOrder(getLocalZOrder() + 1);
    return LayeredTile::playLoss();
}
