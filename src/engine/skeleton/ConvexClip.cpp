/*
 * Clips a quad against a convex polygon one edge at a time. The constructor places the corners and
 * makes them wind anticlockwise, so that the inside is to the left of every edge; cut() then
 * passes the quad through keepLeftOf() for each edge, with kept_ as input and output.
 */
#include "engine/skeleton/ConvexClip.h"

#include <algorithm>

namespace engine::skeleton {
namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

ConvexClip::ConvexClip(std::span<const Vec2> corners, const Transform& placement) {
    for (const Vec2& corner : corners) corners_.push_back(placement.apply(corner));
    float area = 0;
    for (std::size_t i = 2; i < corners_.size(); ++i) {
        // Sums a fan of triangles from the first corner, giving twice the signed area: positive is
        // anticlockwise. Fewer than three corners give zero.
        area += cross(corners_[i - 1] - corners_[0], corners_[i] - corners_[0]);
    }
    if (area < 0) std::ranges::reverse(corners_);
    if (area == 0) corners_.clear();
}

std::span<const Vertex> ConvexClip::cut(const Quad& quad, const Transform& placement) {
    if (corners_.empty()) return {};
    kept_ = {quad.bottomLeft, quad.bottomRight, quad.topRight, quad.topLeft};
    for (Vertex& vertex : kept_) vertex.position = placement.apply(vertex.position);
    for (std::size_t i = 0; i < corners_.size(); ++i) keepLeftOf(corners_[i], corners_[(i + 1) % corners_.size()]);
    return kept_;
}

void ConvexClip::keepLeftOf(Vec2 from, Vec2 to) {
    scratch_.clear();
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        const Vertex& a = kept_[i];
        const Vertex& b = kept_[(i + 1) % kept_.size()];
        const float sideA = cross(to - from, a.position - from);
        const float sideB = cross(to - from, b.position - from);
        if (sideA >= 0) scratch_.push_back(a);
        if ((sideA >= 0) == (sideB >= 0)) continue;
        // The sides have opposite signs here, so the divisor isn't zero. Sides 3 and -1 cross at t
        // = 0.75.
        const float t = sideA / (sideA - sideB);
        // The colour is copied, not blended, which suits a quad of one colour.
        scratch_.push_back({lerp(a.position, b.position, t), a.color, lerp(a.texCoord, b.texCoord, t)});
    }
    kept_.swap(scratch_);
}

}  // namespace engine::skeleton
