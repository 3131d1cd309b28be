#pragma once

#include "tiles/TileSprite.h"

/// The jar that spills honey when it breaks. It plays broken.
class TileHoneyJar : public TileSprite {
private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;
};
