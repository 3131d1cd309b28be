#pragma once

#include "tiles/blockers/LayeredTile.h"

/// A fence of one to three levels along one side of a cell.
class TileFence : public LayeredTile {
private:
    void initialize() override;
    bool initSprite() override;
    void layout() override;

    TileSide side_ = TileSide::Top;
};
