/*
 * Shows a region of a texture as a single quad that is cached between draws. The ways of setting a
 * picture end in setTextureRegion(), which resets the content size and thereby marks the quad as
 * stale. Changing the size or a flip marks it as well, and the next draw() rebuilds it once,
 * however many changes came before.
 */
#include "engine/nodes/Sprite.h"

#include "engine/base/MissingAssets.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& picture) {
    return createWithSpriteFrame(SpriteFrameCache::instance().findPicture(picture));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    const SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    // This lookup is by frame name alone, so the failure is reported here.
    if (!frame) MissingAssets::instance().report(name, "in no sprite sheet");
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(const SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    Sprite* sprite = createWithTexture(texture);
    // This replaces the region of the whole texture that was set a moment ago, and the size with
    // it.
    if (sprite) sprite->setTextureRect(rect);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint(kMiddle);
}

bool Sprite::setPicture(const std::string& picture) {
    const SpriteFrame* frame = SpriteFrameCache::instance().findPicture(picture);
    setSpriteFrame(frame);
    return frame != nullptr;
}

void Sprite::setSpriteFrame(const SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->getTexture();
    setTextureRegion(frame->getRegion());
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    // Without a texture the old region stays, and draw() stops before using it.
    if (texture) setTextureRect(Rect::at({}, texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRegion(TextureRegion::untrimmed(rect));
}

void Sprite::setTextureRegion(const TextureRegion& region) {
    region_ = region;
    // This call is also what marks the quad as stale, so it is needed even when the new region has
    // the same size.
    setContentSize(region.originalSize);
}

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    quadIsStale_ = true;
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    quadIsStale_ = true;
}

void Sprite::setContentSize(Size size) {
    DrawableNode::setContentSize(size);
    quadIsStale_ = true;
}

void Sprite::draw(Renderer& renderer, const Transform& world) {
    if (!texture_ || !renderer.shows(getDisplayedColor())) return;
    if (quadIsStale_) rebuildQuad();
    // The colour is set anew for each draw, since a change of colour or opacity does not mark the
    // quad as stale.
    quad_.setColor(vertexColor());
    renderer.drawQuad(materialWith(texture_), quad_, world);
}

void Sprite::rebuildQuad() {
    const Size size = getContentSize();
    const Rect shown = region_.trimmedArea();
    // The stored part is scaled from picture pixels to the content size, which keeps the trimmed
    // margins in proportion.
    Rect area = region_.stretchedTo(size).apply(shown);
    // A negative width makes the quad run backwards from the mirrored edge. At a size of 100, an
    // area at 10 that is 30 wide becomes one from 90 back to 60, so its margin changes sides too.
    if (flippedX_) area = {size.width - area.x, area.y, -area.width, area.height};
    if (flippedY_) area = {area.x, size.height - area.y, area.width, -area.height};
    quad_ = region_.quadShowing(shown, area, *texture_);
    quadIsStale_ = false;
}

}  // namespace engine
