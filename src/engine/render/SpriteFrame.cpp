/*
 * Converts between a picture as it was before trimming, measured y up from its lower left, and its
 * place in a texture, measured y down.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

Rect TextureRegion::trimmedArea() const {
    // An original of 100 by 80 trimmed to 60 by 40 has margins of 20 and 20; an offset of (5, -10)
    // puts the trimmed part at (25, 10).
    const Vec2 margin{(originalSize.width - rect.width) / 2, (originalSize.height - rect.height) / 2};
    return Rect::at(margin + offset, rect.size());
}

Transform TextureRegion::stretchedTo(Size size) const {
    if (originalSize.width <= 0 || originalSize.height <= 0) return {};
    return {.a = size.width / originalSize.width, .d = size.height / originalSize.height};
}

Vec2 TextureRegion::texCoordAt(Vec2 point, const Texture& texture) const {
    const Vec2 inside = point - trimmedArea().origin();
    // When turned, the picture's lower left is stored at the top left, its x running down and its
    // y to the right.
    const Vec2 pixel = rect.origin() + (rotated ? Vec2{inside.y, inside.x} : Vec2{inside.x, rect.height - inside.y});
    return texture.texCoordsOf(Rect::at(pixel, {})).origin();
}

Quad TextureRegion::quadShowing(const Rect& part, const Rect& area, const Texture& texture) const {
    Quad quad = Quad::covering(area, {}, kNoTint);
    quad.topLeft.texCoord = texCoordAt({part.x, part.top()}, texture);
    quad.bottomLeft.texCoord = texCoordAt({part.x, part.y}, texture);
    quad.topRight.texCoord = texCoordAt({part.right(), part.top()}, texture);
    quad.bottomRight.texCoord = texCoordAt({part.right(), part.y}, texture);
    return quad;
}

}  // namespace engine
