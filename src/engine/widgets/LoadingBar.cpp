/*
 * Shows a picture up to a percentage, in one of two ways. A sliced bar leaves the drawing to its
 * child, which `refresh` fits to the filled rectangle; a plain bar hides that child and cuts a
 * quad of its own from the child's frame in `draw`. Both take the filled part from
 * `getFilledRect`, so setters that change its inputs end in `refresh`.
 */
#include "engine/widgets/LoadingBar.h"

#include <algorithm>

#include "engine/nodes/NineSliceSprite.h"

namespace engine {

LoadingBar::LoadingBar(const std::string& picture, float percent) : slices_(make<NineSliceSprite>()) {
    setAnchorPoint(kMiddle);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    slices_->setAnchorPoint({0, 0});
    addChild(slices_);
    setPicture(picture);
    setPercent(percent);
}

void LoadingBar::setPicture(const std::string& picture) {
    if (picture.empty() || !slices_->setPicture(picture)) return;
    // Calls the base version so that `hasOwnSize_` stays false and the next picture can resize the
    // bar again.
    if (!hasOwnSize_) Node::setContentSize(slices_->getOriginalSize());
    refresh();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    refresh();
}

void LoadingBar::setPercent(float percent) {
    // The comparison also turns NaN into 0.
    percent_ = percent > 0 ? std::min(percent, kFull) : 0;
    refresh();
}

void LoadingBar::setSliced(bool sliced) {
    sliced_ = sliced;
    refresh();
}

void LoadingBar::setCapInsets(const Rect& centre) {
    slices_->setCapInsets(centre);
}

void LoadingBar::setContentSize(Size size) {
    hasOwnSize_ = true;
    Node::setContentSize(size);
    refresh();
}

Rect LoadingBar::getFilledRect() const {
    const Size whole = getContentSize();
    const Size part = whole * (percent_ / kFull);
    switch (direction_) {
        case Direction::FromLeft: break;
        case Direction::FromRight: return {whole.width - part.width, 0, part.width, whole.height};
        case Direction::FromTop: return {0, whole.height - part.height, whole.width, part.height};
        case Direction::FromBottom: return {0, 0, whole.width, part.height};
    }
    return {0, 0, part.width, whole.height};
}

void LoadingBar::refresh() {
    const Rect filled = getFilledRect();
    slices_->setVisible(sliced_ && percent_ > 0);
    slices_->setPosition(filled.origin());
    slices_->setContentSize(filled.size());
}

void LoadingBar::draw(Renderer& renderer, const Transform& world) {
    const SpriteFrame* frame = slices_->getSpriteFrame();
    if (sliced_ || !frame || !renderer.shows(getDisplayedColor())) return;

    const TextureRegion& region = frame->getRegion();
    const Size size = getContentSize();
    Transform toBar = region.stretchedTo(size);
    // Mirrors in the bar's space, after stretching. With FromRight at 25 percent of a 200 wide
    // bar, undoing the mirror takes the filled 150..200 to 0..50, so the picture's left end shows
    // at the right edge.
    if (direction_ == Direction::FromRight) toBar = Transform{.a = -1, .tx = size.width} * toBar;
    if (direction_ == Direction::FromBottom) toBar = Transform{.d = -1, .ty = size.height} * toBar;

    const Rect part = toBar.inverse().apply(getFilledRect()).intersection(region.trimmedArea());
    // Nothing is left at 0 percent, or while the filled part covers only trimmed-off border.
    if (part.width <= 0 || part.height <= 0) return;
    Quad quad = region.quadShowing(part, part, *frame->getTexture());
    quad.setColor(vertexColor());
    renderer.drawQuad(materialWith(frame->getTexture()), quad, world * toBar);
}

}  // namespace engine
