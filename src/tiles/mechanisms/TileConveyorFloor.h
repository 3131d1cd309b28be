#pragma once

#include "tiles/TileSprite.h"

/// One piece of a belt. It plays show, while the belt moves.
class TileConveyorFloor : public TileSprite {
private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;

    std::string animationName(std::string_view motion) const;
};
