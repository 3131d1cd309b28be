/*
 * Cuts each shape into triangles as it is added, and keeps them in one list that draw submits
 * whole. Lines, outlines and filled rectangles all end in drawSolidPolygon. Colours are stored
 * premultiplied, and the node's own tint is applied at draw time.
 */
#include "engine/nodes/DrawNode.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Positive when going from `a` through `b` to `c` turns left.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> anticlockwise(std::span<const Vec2> corners) {
    float area = 0;
    // Adds up twice the signed area as a fan from the first corner. The square (0,0), (0,1),
    // (1,1), (1,0) gives -1 - 1 = -2, so it is clockwise and gets reversed.
    for (std::size_t i = 2; i < corners.size(); ++i) area += turn(corners[0], corners[i - 1], corners[i]);
    return area < 0 ? std::vector(corners.rbegin(), corners.rend()) : std::vector(corners.begin(), corners.end());
}

std::array<Vec2, 3> triangleAt(const std::vector<Vec2>& polygon, std::size_t corner) {
    const std::size_t count = polygon.size();
    return {polygon[(corner + count - 1) % count], polygon[corner], polygon[(corner + 1) % count]};
}

/// Whether cutting this corner off takes away nothing but a part of the polygon.
bool isEar(const std::vector<Vec2>& polygon, std::size_t corner) {
    const auto triangle = triangleAt(polygon, corner);
    const auto inTheWay = [&](Vec2 point) {
        // Points equal to a corner of the triangle don't block it, which covers the triangle's own
        // corners and repeated ones. A point on an edge does block.
        return std::ranges::find(triangle, point) == triangle.end() && turn(triangle[0], triangle[1], point) >= 0 &&
               turn(triangle[1], triangle[2], point) >= 0 && turn(triangle[2], triangle[0], point) >= 0;
    };
    return turn(triangle[0], triangle[1], triangle[2]) >= 0 && std::ranges::none_of(polygon, inTheWay);
}

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {rect.origin(), Vec2{rect.right(), rect.y}, Vec2{rect.right(), rect.top()}, Vec2{rect.x, rect.top()}};
}

}  // namespace

DrawNode* DrawNode::create(float lineWidth) {
    return make<DrawNode>(lineWidth);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Rgba color) {
    // Equal ends have no direction, and the division by their distance would be by zero.
    if (from == to) return;
    // Half the width along the line. With width 2, a line from (0,0) to (10,0) fills (-1,-1) to
    // (11,1); the longer ends close the corners of drawRect.
    const Vec2 along = (to - from) * (lineWidth_ / 2 / distance(from, to));
    const Vec2 across{-along.y, along.x};
    drawSolidPolygon(std::array{from - along - across, to + along - across, to + along + across, from - along + across},
                     color);
}

void DrawNode::drawRect(const Rect& rect, Rgba color) {
    const auto corners = cornersOf(rect);
    for (std::size_t i = 0; i < corners.size(); ++i) drawLine(corners[i], corners[(i + 1) % corners.size()], color);
}

void DrawNode::drawSolidRect(const Rect& rect, Rgba color) {
    drawSolidPolygon(cornersOf(rect), color);
}

void DrawNode::drawSolidPolygon(std::span<const Vec2> corners, Rgba color) {
    std::vector<Vec2> polygon = anticlockwise(corners);
    while (polygon.size() >= 3) {
        // A polygon that crosses itself may have no ear; its last corner then has to do.
        std::size_t ear = 0;
        while (ear + 1 < polygon.size() && !isEar(polygon, ear)) ++ear;
        // Each pass stores one triangle and drops one corner, so a square gives two triangles, and
        // fewer than three corners give none.
        for (const Vec2& point : triangleAt(polygon, ear)) triangles_.push_back({point, color.premultiplied(), {}});
        polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(ear));
    }
}

void DrawNode::clear() {
    triangles_.clear();
}

void DrawNode::draw(Renderer& renderer, const Transform& world) {
    if (!renderer.shows(getDisplayedColor())) return;
    // The tint goes into a copy, so that it does not build up in the stored colours from one draw
    // to the next.
    std::vector<Vertex> tinted = triangles_;
    for (Vertex& vertex : tinted) vertex.color = modulated(vertex.color, vertexColor());
    renderer.drawTriangles(materialWith(nullptr), tinted, world);
}

}  // namespace engine
