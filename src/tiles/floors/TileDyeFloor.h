#pragma once

#include "tiles/TileSprite.h"

/// A pool of paint. Active splashes the item of the step's `from` cell, which takes the step's colour.
/// A sprite with a skeleton leaves its parent after that, so the board plays the step on a clone, above the items.
class TileDyeFloor : public TileSprite {
private:
    void initialize() override;
    void layout() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;
};
