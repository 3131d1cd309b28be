/*
 * Creates a layer anchored at its middle and adds it at order -1, so that children of order 0 are
 * drawn over it.
 */
#include "component/ui/controls/Backdrop.h"

#include "engine/nodes/ColorLayer.h"

namespace cc {

engine::Node* addBackdrop(engine::Node& owner, engine::Rgba colour, engine::Vec2 centre, engine::Size size) {
    if (colour == engine::Rgba::fromArgb(0)) return nullptr;
    engine::Node* layer = engine::ColorLayer::create(colour, size);
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(centre);
    owner.addChild(layer, -1);
    return layer;
}

}  // namespace cc
