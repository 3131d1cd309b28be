/*
 * Draws the node's content size as a single quad, unless the renderer says that the displayed
 * colour would not show.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/scene/Viewport.h"

namespace engine {

ColorLayer* ColorLayer::create(Rgba color) {
    return create(color, Viewport::instance().getVisibleSize());
}

ColorLayer* ColorLayer::create(Rgba color, Size size) {
    return make<ColorLayer>(color, size);
}

ColorLayer::ColorLayer(Rgba color, Size size) {
    // Alpha goes into the node's opacity, apart from the colour, so either can be changed later.
    setColor(color.color());
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& world) {
    if (!renderer.shows(getDisplayedColor())) return;
    renderer.drawQuad(materialWith(nullptr), Quad::covering(Rect::at({}, getContentSize()), {}, vertexColor()), world);
}

}  // namespace engine
