#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

/// A block of ground in a dig level: one picture for each hit that it still takes, laid over each other.
class TileDigGround : public engine::Node {
public:
    static TileDigGround* create(int level) { return engine::make<TileDigGround>(level); }
    explicit TileDigGround(int level);

    int getLevel() const { return level_; }
    /// Takes away the pictures above this level, in a spray of earth, and calls `done` (if set) at once.
    void changeLevel(int level, const std::function<void()>& done);

private:
    int level_;
    std::vector<engine::RefPtr<Node>> layers_;
};
