#pragma once

#include "tiles/TileSprite.h"

/// The chain that holds an item in its place. It plays show and broken.
class TileLocker : public TileSprite {
private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;
};
