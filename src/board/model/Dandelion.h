#pragma once

#include <algorithm>

#include "board/model/TileConst.h"

/// A dandelion growing on an item. When it is ripe it scatters copies of that item and starts again.
class Dandelion {
public:
    static constexpr int kRipeLevel = 5;

    bool empty() const { return state_ == TileConst::None; }
    void clear() { *this = {}; }
    void reset() { level_ = 1; }

    TileConst getState() const { return state_; }
    void setState(TileConst state) { state_ = state; }
    int getLevel() const { return level_; }
    bool isRipe() const { return level_ == kRipeLevel; }

    /// Grows by at most `steps` levels and returns how many it grew.
    int levelup(int steps) {
        const int grown = std::max(0, std::min(steps, kRipeLevel - level_));
        level_ += grown;
        return grown;
    }

private:
    TileConst state_ = TileConst::None;
    int level_ = 1;
};
