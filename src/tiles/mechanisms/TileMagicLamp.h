#pragma once

#include "tiles/TileSprite.h"

/// A coloured lamp that blasts its row, its column or its surroundings when it is full. Its one parameter is its
/// charge: each broken step adds one, and recover empties it.
class TileMagicLamp : public TileSprite {
public:
    int getLevel() const override { return property_.params.front(); }

private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;

    std::string standName() const;
    Step chargeTo(int charge);
};
