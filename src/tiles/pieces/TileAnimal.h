#pragma once

#include "tiles/TileSprite.h"

/// A plain piece in one of the six colours. It plays show, colour and broken; the last only takes time, as the burst
/// is an effect of the cell.
class TileAnimal : public TileSprite {
private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;

    Step popPicture();
    Step recolour(Colour colour);
};
