#pragma once

#include "tiles/TileSprite.h"

/// The colour bomb. Active sets it spinning until broken ends it; bomb is the blast of a pair, after which it leaves.
/// It does not finish showing itself when there is something else to do.
class TileBird : public TileSprite {
private:
    void initialize() override;
    Step playStep(Animation& step) override;
    bool mergeAnimation(const Animation& step) override;
    void standAnimation() override;

    Step startSpinning();
    Step blastAsPair();
};
