#pragma once

#include "tiles/blockers/LayeredTile.h"

/// A flower two cells square. Its level is the number of petals that have yet to open.
class TileRafflesia : public LayeredTile {
private:
    void initialize() override;
};
