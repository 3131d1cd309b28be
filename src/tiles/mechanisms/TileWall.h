#pragma once

#include "tiles/TileSprite.h"

/// A wall along one side of a cell. Nothing breaks it.
class TileWall : public TileSprite {
private:
    void initialize() override;
    void layout() override;
    void standAnimation() override;
};
