#pragma once

#include "tiles/TileSprite.h"

/// One of two holes that exchange what stands on them. Active swallows what is in the step's `from` cell, which is
/// its own, and then brings up what was in the `to` cell. The other hole is given the opposite step at the same time.
class TileWormHole : public TileSprite {
private:
    Step playStep(Animation& step) override;
};
