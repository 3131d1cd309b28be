#pragma once

#include "tiles/blockers/LayeredTile.h"

/// A crate of one to four levels, which carries its item's sprite in its slot. What is left of the crate stands on a
/// track of its own, so that it shows while the lost level breaks away.
class TileChest : public LayeredTile {
private:
    void initialize() override;
    void standAnimation() override;
    std::string animationName(std::string_view motion, int level) const override;
    Step playLoss() override;
    Step redraw() override;
};
