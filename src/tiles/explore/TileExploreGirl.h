#pragma once

#include "tiles/TileSprite.h"

/// The explorer, who walks the board's road to its goal, and fidgets when left alone.
///
/// A broken step is the next step of the walk. It becomes `Attack` or `Move`, as `ExploreLogic::nextStep` has it, and
/// that is the state its callback gets: the caller passes it on to `ExploreLogic::finishStep`. At the end of the road
/// the step is over at once and stays `Broken`. Active is the cheer for a life piece.
class TileExploreGirl : public TileSprite {
public:
    void initWithLogic(IntCoord cell, TileStage& stage) override;

private:
    void initialize() override;
    void layout() override;
    Step playStep(Animation& step) override;
    bool mergeAnimation(const Animation& step) override;
    void standAnimation() override;

    bool hasArrived() const;
    void fidgetLater();
    Step takeStep(Animation& step);
    Step walk();

    TileStage* stage_ = nullptr;
};
