#pragma once

#include "tiles/TileSprite.h"

/// A trapdoor. Each active step counts a move, and every third turns it over, hiding or showing what lies in the
/// step's `from` cell. The kind says which side is up; the one parameter is the moves counted.
class TileFlipFloor : public TileSprite {
private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;

    int& count() { return property_.params.front(); }
    bool isOpen() const { return getKind() == TileConst::FlipFloorOpen; }
    Step turnOver(TileStage* stage, IntCoord cell);
};
