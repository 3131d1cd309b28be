#pragma once

#include "tiles/TileSprite.h"

/// The bottle that venom leaks from. It plays active: venom wells up in the step's `to` cell.
class TilePoisonBottle : public TileSprite {
protected:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;

    Step spread(IntCoord direction, float plainSeconds);
};

/// Venom. It spreads as the bottle does, and also plays broken.
class TilePoison : public TilePoisonBottle {
private:
    Step playStep(Animation& step) override;
    void standAnimation() override;
};
