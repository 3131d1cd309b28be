/*
 * Works out rectangles from their edges and maps them through 2D transforms. A rectangle is mapped
 * by its corners, each joined to the bounds as a rectangle without size.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

float distance(Vec2 a, Vec2 b) {
    return length(b - a);
}

bool Rect::intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that lie apart would give a negative size: 0..2 and 5..6 have left 5 and right 2,
    // so -3 becomes 0.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Rect Rect::united(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Transform Transform::from(Vec2 position, float rotation, Vec2 scale) {
    if (rotation == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cosine = std::cos(toRadians(rotation));
    const float sine = std::sin(toRadians(rotation));
    // The signs make the turn clockwise with y up: at 90 degrees and scale 1, (1, 0) goes to (0,
    // -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
    Rect bounds = Rect::at(apply(rect.origin()), {});
    // All four corners are needed, as a rotation can make any of them the outermost.
    for (Vec2 corner : {Vec2(rect.right(), rect.y), Vec2(rect.x, rect.top()), Vec2(rect.right(), rect.top())}) {
        bounds = bounds.united(Rect::at(apply(corner), {}));
    }
    return bounds;
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    // A scale of 0 on either axis ends here, before the division. With a zero matrix only the
    // offset is left.
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
