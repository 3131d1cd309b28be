#pragma once

#include "tiles/TileSprite.h"

/// The crown. It only stands and shines.
class TileCrown : public TileSprite {
private:
    void initialize() override { spineFiles_[State::Normal] = "collection_box"; }
    void standAnimation() override { playLoop("stand"); }
};
