/*
 * Draws a sprite only when its content rectangle, taken into the world, meets the visible
 * rectangle, and fills in a small white texture when it is given none.
 */
#include "component/animation/SpriteEx.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Viewport.h"

namespace cc {
namespace {

constexpr auto kWhiteTextureKey = "/zun_2x2_white_image";

engine::Texture* whiteTexture() {
    return engine::TextureCache::instance().addImage(engine::Image({2, 2}, engine::kNoTint), kWhiteTextureKey);
}

}  // namespace

void SpriteEx::setTextureWithCustomGLShader(engine::Texture* texture, const std::string& shaderName) {
    if (shaderName.empty()) setProgramState(nullptr);
    setTexture(texture ? texture : whiteTexture());
}

// The rectangle starts at the local origin, so the transform must already include any anchor
// offset.
bool SpriteEx::checkVisibility(const engine::Transform& world, engine::Size size) {
    return engine::Viewport::instance().getVisibleRect().intersects(world.apply(engine::Rect::at({}, size)));
}

void SpriteEx::draw(engine::Renderer& renderer, const engine::Transform& world) {
    // isDrawing comes first, which spares the visibility test when nothing would be drawn.
    if (renderer.isDrawing() && checkVisibility(world, getContentSize())) Sprite::draw(renderer, world);
}

}  // namespace cc
