#pragma once

#include "tiles/TileSprite.h"

namespace engine {
class Label;
}

/// A coloured picture with a counter, which is its one parameter. Each broken step counts it down, hits that queue up
/// together in one go; recover fills it again. It also plays the colour step.
class TileBattery : public TileSprite {
private:
    void initialize() override;
    void layout() override;
    Step playStep(Animation& step) override;
    bool mergeAnimation(const Animation& step) override;

    int counter() const { return property_.params.front(); }
    void setCounter(int count);

    engine::Label* label_ = nullptr;  ///< A child; null without the font.
};
