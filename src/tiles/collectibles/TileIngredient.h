#pragma once

#include "tiles/TileSprite.h"

/// A fruit to bring down to an exit. Its one parameter says which of the two, and is drawn if it is left out.
/// It plays active, when the player touches it.
class TileIngredient : public TileSprite {
private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;

    std::string skeleton() const;
};
