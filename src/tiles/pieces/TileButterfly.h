#pragma once

#include "tiles/TileSprite.h"

/// The butterfly special. It plays colour, and broken: the flight to the target that the board picks for it, with a
/// marker waiting there. That step needs its stage and its record, and the butterfly leaves after it.
/// If the record has a second colour, the butterfly carries the record's blaster along.
class TileButterfly : public TileSprite {
public:
    void update(float seconds) override;

private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;

    void wear(Colour colour);
    Step takeOff(const Animation& step);
    void beatWings(const GameBoardActionDataSet& record);
    void addAttach(const GameBoardActionDataSet& record, int slot);
    engine::Action* flightTo(engine::Vec2 target) const;
    void markTarget(TileStage& stage, engine::Vec2 target);
    void arrive(TileStage& stage);

    engine::RefPtr<cc::Spine> aimMarker_;
};
