#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

int pixelsFor(float length) {
    return static_cast<int>(std::clamp(length, 1.f, static_cast<float>(Image::kMaxSide)));
}

}  // namespace

RenderTexture::RenderTexture(const Rect& area)
    : area_(area), texture_(make<Texture>(PixelSize{pixelsFor(area.width), pixelsFor(area.height)})) {}

void RenderTexture::capture(Node& node, Rgba background) {
    capture([&](Renderer& renderer) { node.visit(renderer, Transform{}); }, background);
}

void RenderTexture::capture(const std::function<void(Renderer&)>& draw, Rgba background) {
    Renderer& renderer = Renderer::instance();
    renderer.drawInto(*texture_, area_, background, [&] { draw(renderer); });
}

}  // namespace engine
