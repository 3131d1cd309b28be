#pragma once

#include "engine/nodes/DrawableNode.h"

namespace engine {

/// A rectangle of the node's colour and opacity. It is anchored at its lower left.
class ColorLayer : public DrawableNode {
public:
    /// As large as the visible screen.
    static ColorLayer* create(Rgba color);
    static ColorLayer* create(Rgba color, Size size);

    ColorLayer(Rgba color, Size size);

    void draw(Renderer& renderer, const Transform& world) override;
};

}  // namespace engine
