#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace cc {
class Spine;
}

/// A jewel in the ground of a dig level. Each hit lays more of it bare, and the last one frees it.
class TileDigJewel : public engine::Node {
public:
    static TileDigJewel* create(int level) { return engine::make<TileDigJewel>(level); }
    explicit TileDigJewel(int level);

    int getLevel() const { return level_; }
    /// `done`, which may be empty, is only for level 0: it is called once the jewel has come free.
    void changeLevel(int level, const std::function<void()>& done);

private:
    void showLevel();
    void playCloudDisappearAnimation(const std::function<void()>& done);

    int level_;
    cc::Spine* spine_;  ///< A child; null without the skeleton.
};
