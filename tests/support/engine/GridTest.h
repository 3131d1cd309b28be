#pragma once

#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "support/engine/Pictures.h"
#include "support/engine/PixelTest.h"

namespace support {

/// A screen of four by four squares, ten units each, which tests read back as letters.
class GridTest : public PixelTest {
public:
    using Rows = std::vector<std::string>;

    GridTest() : PixelTest({40, 40}) {}

    Rows shown() { return lettersOf(draw()); }

    /// Puts a node's lower left at a point.
    template <class T>
    static T* place(T* node, engine::Vec2 corner = {0, 0}, engine::Node& parent = scene()) {
        node->setAnchorPoint({0, 0});
        node->setPosition(corner);
        parent.addChild(node);
        return node;
    }

    static engine::ColorLayer* box(char color, const engine::Rect& area) {
        auto* layer = engine::ColorLayer::create(colorOf(color), area.size());
        layer->setPosition(area.origin());
        return layer;
    }

    static engine::Sprite* spriteOf(const Rows& rows, int cell = 10) {
        return engine::Sprite::createWithTexture(engine::Texture::fromImage(pictureFrom(rows, cell)));
    }
};

}  // namespace support
