#pragma once

#include "tiles/TileSprite.h"

/// A blaster that clears its row. It plays show, colour and broken, which is the blast, and leaves after that.
/// Made without a colour, it picks one.
class TileLine : public TileSprite {
protected:
    void initialize() override;

private:
    Step playStep(Animation& step) override;
    void standAnimation() override;

    Step recolour(Colour colour);
    Step blast();
};

/// The same for a column.
class TileColumn : public TileLine {
private:
    void initialize() override;
};

/// The same for the cells around it.
class TileWrap : public TileLine {
private:
    void initialize() override;
};
