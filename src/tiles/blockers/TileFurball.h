#pragma once

#include "tiles/TileSprite.h"

/// The furball that sits on an item. It plays broken, and active, which is its hop to the step's `to` cell.
class TileFurball : public TileSprite {
private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;

    Step hopTo(IntCoord cell);
};
