#pragma once

#include "tiles/TileSprite.h"

/// Honey spilt on a cell. It plays show and broken.
class TileHoneyPuddle : public TileSprite {
private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;
};
