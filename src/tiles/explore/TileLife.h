#pragma once

#include "tiles/TileSprite.h"

/// A piece that earns the explorer a step. When broken it flies to the explorer, books the step on the board
/// (`ExploreLogic::lifeArrives`) and stays there, hidden. It also plays the colour step.
class TileLife : public TileSprite {
private:
    Step playStep(Animation& step) override;

    Step flyToExplorer(TileStage& stage);
};
