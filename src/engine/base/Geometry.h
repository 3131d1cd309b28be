#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Points, sizes, rectangles and 2D transforms. y is up; angles are degrees, clockwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// `from` at t = 0 and exactly `to` at t = 1; t may lie outside that range.
template <class T>
constexpr T lerp(const T& from, const T& to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

float length(Vec2 vector);
float distance(Vec2 a, Vec2 b);

struct Size {
    float width = 0;
    float height = 0;

    Vec2 toVec2() const { return {width, height}; }
    Vec2 centre() const { return {width / 2, height / 2}; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

/// (x, y) is the lower left corner. Edges count as inside.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect at(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    float right() const { return x + width; }
    float top() const { return y + height; }
    Vec2 origin() const { return {x, y}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }

    bool contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
    bool intersects(const Rect& other) const;
    /// The shared area; it has no width or height when there is none.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static Transform translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    /// Scales, then rotates, then moves.
    static Transform from(Vec2 position, float rotation, Vec2 scale);

    Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse; the result then sends every point far away.
    Transform inverse() const;

    /// `inner` first, then this one.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    bool operator==(const Transform&) const = default;
};

}  // namespace engine
