/*
 * Draws a node, or whatever a callback draws, into a texture of its own through
 * Renderer::drawInto().
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// PixelSize::of() keeps each side at 1 or more, so an empty area still gets a texture.
RenderTexture::RenderTexture(const Rect& area) : area_(area), texture_(make<Texture>(PixelSize::of(area.size()))) {}

void RenderTexture::capture(Node& node, Rgba background) {
    capture([&](Renderer& renderer) { node.visit(renderer, Transform{}); }, background);
}

void RenderTexture::capture(const std::function<void(Renderer&)>& draw, Rgba background) {
    Renderer& renderer = Renderer::instance();
    renderer.drawInto(*texture_, area_, background, [&] { draw(renderer); });
}

}  // namespace engine
