#pragma once

#include "tiles/TileSprite.h"

/// The chameleon, a picture. Its broken step only takes time.
class TileChameleon : public TileSprite {
private:
    Step playStep(Animation& step) override;
};
