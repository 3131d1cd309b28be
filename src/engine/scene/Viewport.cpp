#include "engine/scene/Viewport.h"

namespace engine {

void Viewport::setDesignResolution(Size size, Fit fit) {
    designSize_ = size;
    fit_ = fit;
}

float Viewport::pixelsPerUnit() const {
    return fit_ == Fit::FixedWidth ? frameSize_.width / designSize_.width : frameSize_.height / designSize_.height;
}

Size Viewport::getVisibleSize() const {
    if (fit_ == Fit::FixedWidth) return {designSize_.width, frameSize_.height / pixelsPerUnit()};
    return {frameSize_.width / pixelsPerUnit(), designSize_.height};
}

Vec2 Viewport::toDesign(Vec2 pixel) const {
    return Vec2(pixel.x, frameSize_.height - pixel.y) / pixelsPerUnit();
}

Vec2 Viewport::toPixels(Vec2 design) const {
    const Vec2 scaled = design * pixelsPerUnit();
    return {scaled.x, frameSize_.height - scaled.y};
}

}  // namespace engine
