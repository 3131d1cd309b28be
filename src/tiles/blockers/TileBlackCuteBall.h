#pragma once

#include "tiles/TileSprite.h"

/// The black ball, whose one parameter is its level. A broken step puts it to sleep and a second one ends it; recover
/// wakes it; active is its jump to the step's `to` cell.
class TileBlackCuteBall : public TileSprite {
public:
    static constexpr int kGone = 0;
    static constexpr int kAsleep = 1;
    static constexpr int kAwake = 2;

    int getLevel() const override { return property_.params.front(); }

private:
    void initialize() override;
    Step playStep(Animation& step) override;
    void standAnimation() override;

    void changeLevel(int by);
    Step jumpTo(IntCoord cell);
};
