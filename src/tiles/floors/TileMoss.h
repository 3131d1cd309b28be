#pragma once

#include "tiles/TileSprite.h"

/// Moss on a cell. It plays active, which is its growing in, and broken. Without its skeleton it is drawn in quarters
/// that join the moss around it.
class TileMoss : public TileSprite {
public:
    void initWithLogic(IntCoord cell, TileStage& stage) override { seamlessWithLogic(cell, stage); }

private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;
    bool hasBrotherAt(IntCoord cell, const TileStage& stage) const override;
};
