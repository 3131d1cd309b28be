/*
 * Converts between float sizes and whole pixels, clamping each side before it is rounded.
 */
#include "engine/render/PixelSize.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelSize PixelSize::of(Size size) {
    const auto side = [](float length) {
        return static_cast<int>(std::lround(std::min<float>(std::max(1.f, length), kMaxSide)));
    };
    return {side(size.width), side(size.height)};
}

PixelSize PixelSize::fittedInto(PixelSize bounds) const {
    // 400x200 into 100x100 gives scales of 0.25 and 0.5; the smaller makes it 100x50.
    const Vec2 scales = bounds.toSize().toVec2() / toSize().toVec2();
    return of(toSize() * std::min(scales.x, scales.y));
}

}  // namespace engine
