#pragma once

#include "tiles/TileSprite.h"

/// A dandelion, which carries the item that it grows on in its slot. Its one parameter is its level.
///
/// Active grows it by as many levels as the step has `times`. Bomb is its flourish when ripe. Recover sends a copy of
/// the item to each cell in the `coordList` of the step's record, and ends when the last has become that cell's sprite.
class TileDandelion : public TileSprite {
public:
    int getLevel() const override { return property_.params.front(); }
    int getMaxLevel() const override { return Dandelion::kRipeLevel; }

private:
    void initialize() override;
    Step playStep(Animation& step) override;
    bool mergeAnimation(const Animation& step) override;
    void standAnimation() override;

    Step grow(int levels);
    void puff();
    Step spread(TileStage& stage, const GameBoardActionDataSet& flight);
};
