#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// A corner of something drawn. The colour multiplies the texture, whose (0, 0) is its top left.
/// Textures are premultiplied, so with the usual blending the colour must be too: see Rgba::premultiplied().
struct Vertex {
    Vec2 position;
    Rgba color;
    Vec2 texCoord;
};

struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    /// Covers `area`, showing the part `texCoords` (0..1, y down) of a texture.
    static Quad covering(const Rect& area, const Rect& texCoords, Rgba color);

    void setColor(Rgba color) { topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color; }
};

inline constexpr Rgba kNoTint{255, 255, 255, 255};

/// One premultiplied colour seen through another.
constexpr Rgba modulated(Rgba a, Rgba b) {
    return Rgba::from(a.color() * b.color(), modulate(a.a, b.a));
}

/// Red, green, blue and alpha from 0 to 1.
inline Vec4 channelsOf(Rgba color) {
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

}  // namespace engine
