#pragma once

#include "tiles/blockers/LayeredTile.h"

/// A drift of one to five layers that fills its cell.
class TileSnow : public LayeredTile {
private:
    void initialize() override;
    std::string animationName(std::string_view motion, int level) const override;
    Step playLoss() override;
};
