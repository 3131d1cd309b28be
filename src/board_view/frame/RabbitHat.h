#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace cc {
class Spine;
}

/// The basket under an ingredient exit.
class RabbitHat : public engine::Node {
public:
    RabbitHat();

    void runNormalAnimation();
    /// The ingredient's sprite drops in, and is removed. `variant` is which of its two pictures it shows.
    void runDropAnimation(engine::Node& ingredient, int variant, std::function<void()> done);

private:
    /// Ends the drop that is playing.
    void finishDrop();

    engine::RefPtr<cc::Spine> skeleton_;
    std::function<void()> done_;
};
