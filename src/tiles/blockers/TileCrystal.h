#pragma once

#include "tiles/TileSprite.h"

/// A piece in a crystal, which changes its colour from turn to turn. It plays the colour step.
class TileCrystal : public TileSprite {
private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;
};
