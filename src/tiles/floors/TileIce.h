#pragma once

#include "tiles/blockers/LayeredTile.h"

/// One to five layers of ice under an item.
class TileIce : public LayeredTile {
private:
    void initialize() override;
    Step redraw() override;
};
