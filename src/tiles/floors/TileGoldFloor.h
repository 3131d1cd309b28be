#pragma once

#include "tiles/TileSprite.h"

/// A gilded cell, in one of four patterns. It plays show, and active, which tells it that the step's `from` cell has
/// been gilded too.
class TileGoldFloor : public TileSprite {
public:
    void initWithLogic(IntCoord cell, TileStage& stage) override { seamlessWithLogic(cell, stage); }

private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;
    bool hasBrotherAt(IntCoord cell, const TileStage& stage) const override;

    std::string animationName(std::string_view motion) const;
};
