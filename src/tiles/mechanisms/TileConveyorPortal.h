#pragma once

#include "tiles/TileSprite.h"

/// The gate through which a belt leaves the board, or comes back. The two gates of a pair have one colour, and the
/// pairs take the skeleton's colours in turn. It plays active, when something passes.
class TileConveyorPortal : public TileSprite {
public:
    void initWithLogic(IntCoord cell, TileStage& stage) override;

    /// The turn that puts the gate on the side where this piece of belt ends, or begins. 0 for any other kind.
    float getRotationWithConveyorFloor(TileConst belt) const;

private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;

    bool isEntrance() const { return getKind() == TileConst::ConveyorPortalEnter; }
    void faceTheTraffic();

    int pair_ = 0;  ///< From 1, once it is on a board.
};
