/*
 * Maps between frame pixels and design units through one scale, taken from the fitted side of the
 * design. The conversions and the hit test both start from getVisiblePixels(), so they agree on
 * where the strip lies. Nothing is cached: a setter takes effect on the next call. The fitted side
 * of the design size must not be zero, since it divides.
 */
#include "engine/scene/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Viewport::setDesignResolution(Size size, Fit fit) {
    designSize_ = size;
    fit_ = fit;
}

float Viewport::pixelsPerUnit() const {
    return fit_ == Fit::FixedWidth ? frameSize_.width / designSize_.width : frameSize_.height / designSize_.height;
}

Size Viewport::getFittedSize() const {
    if (fit_ == Fit::FixedWidth) return {designSize_.width, frameSize_.height / pixelsPerUnit()};
    return {frameSize_.width / pixelsPerUnit(), designSize_.height};
}

Size Viewport::getVisibleSize() const {
    const Size fitted = getFittedSize();
    return {std::min(fitted.width, largestVisibleSize_.width), std::min(fitted.height, largestVisibleSize_.height)};
}

Rect Viewport::getVisiblePixels() const {
    const Size pixels = getVisibleSize() * pixelsPerUnit();
    // Rounding could exceed the frame, hence the min. A 540-pixel strip in a frame 1281 wide
    // starts at floor(370.5) = 370.
    const Size shown{std::min(std::round(pixels.width), frameSize_.width),
                     std::min(std::round(pixels.height), frameSize_.height)};
    const Vec2 corner{std::floor((frameSize_.width - shown.width) / 2),
                      std::floor((frameSize_.height - shown.height) / 2)};
    return Rect::at(corner, shown);
}

bool Viewport::showsPixel(Vec2 pixel) const {
    const Rect shown = getVisiblePixels();
    return pixel.x >= shown.x && pixel.x < shown.right() && pixel.y >= shown.y && pixel.y < shown.top();
}

Vec2 Viewport::toDesign(Vec2 pixel) const {
    const Rect shown = getVisiblePixels();
    // Flips y: the strip's bottom edge, shown.top() in pixels, is design y 0.
    return Vec2(pixel.x - shown.x, shown.top() - pixel.y) / pixelsPerUnit();
}

Vec2 Viewport::toPixels(Vec2 design) const {
    const Rect shown = getVisiblePixels();
    const Vec2 scaled = design * pixelsPerUnit();
    return {shown.x + scaled.x, shown.top() - scaled.y};
}

}  // namespace engine
