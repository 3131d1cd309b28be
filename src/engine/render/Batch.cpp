/*
 * Gathers triangles for one draw call, moved into world space on the CPU, and tells whether new
 * geometry may overlap what is held. The vertex and index arrays only ever grow, and the two
 * counts say how much of them is in use. Adding geometry does not update the bounds: `mayOverlap`
 * knows just the rectangles given to `cover`. A caller asks `hasRoomFor` before it adds.
 */
#include "engine/render/Batch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vertex transformed(const Vertex& vertex, const Transform& world) {
    return {world.apply(vertex.position), vertex.color, vertex.texCoord};
}

Vertex between(const Vertex& a, const Vertex& b, float t) {
    const auto mix = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
    };
    return {
        a.position + (b.position - a.position) * t,
        {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
        a.texCoord + (b.texCoord - a.texCoord) * t};
}

/// Cuts off the part of a convex polygon where `depthInside` is negative.
template <class Depth>
void cut(std::vector<Vertex>& polygon, std::vector<Vertex>& scratch, Depth depthInside) {
    // Leaves a polygon that is wholly inside untouched. An empty one returns here too, so `back`
    // below always has a corner to give.
    if (std::ranges::all_of(polygon, [&](const Vertex& corner) { return depthInside(corner.position) >= 0; })) return;
    scratch.clear();
    // Starting from the last corner makes the closing edge the first to be tested.
    const Vertex* previous = &polygon.back();
    for (const Vertex& corner : polygon) {
        const float from = depthInside(previous->position);
        const float to = depthInside(corner.position);
        // An edge that crosses the line gains a corner there: depths of 3 and -1 put it 3/4 of the
        // way along. A corner exactly on the line gives a product of 0, so it is kept once by the
        // next test and not doubled.
        if (from * to < 0) scratch.push_back(between(*previous, corner, from / (from - to)));
        if (to >= 0) scratch.push_back(corner);
        previous = &corner;
    }
    polygon.swap(scratch);
}

}  // namespace

void Batch::setMaterial(const Material& material) {
    material_ = material;
    texture_ = material.texture;
    program_ = material.program;
}

bool Batch::mayOverlap(const Rect& area, float margin) const {
    const auto overlaps = [&](const Rect& held) {
        // The comparisons are strict, so with no margin, rectangles that merely share an edge do
        // not overlap. A margin of 1 makes them do so.
        return area.x - margin < held.right() && held.x < area.right() + margin && area.y - margin < held.top() &&
               held.y < area.top() + margin;
    };
    if (!bounds_ || !overlaps(*bounds_)) return false;
    return onlyBounds_ || std::ranges::any_of(areas_, overlaps);
}

void Batch::cover(const Rect& area) {
    bounds_ = bounds_ ? bounds_->united(area) : area;
    if (onlyBounds_) return;
    if (areas_.size() < kMostAreas) return areas_.push_back(area);
    // The 17th rectangle gives up the separate ones. From then on the answer may be yes for a gap
    // between them, but never no for a real overlap.
    onlyBounds_ = true;
    areas_.clear();
}

void Batch::reserve(std::size_t corners) {
    const std::size_t vertices = vertexCount_ + corners;
    // A polygon of n corners makes n - 2 triangles, so 3n indices are more than enough: a quad
    // uses 6 of 12.
    const std::size_t indices = indexCount_ + 3 * corners;
    // Grown by doubling, and kept between frames, so a frame soon allocates nothing.
    if (vertices_.size() < vertices) vertices_.resize(std::max(vertices, 2 * vertices_.size()));
    if (indices_.size() < indices) indices_.resize(std::max(indices, 2 * indices_.size()));
}

void Batch::addQuad(const Quad& quad, const Transform& world) {
    reserve(4);
    const std::size_t first = vertexCount_;
    // Taken after `reserve`, which may move the array.
    Vertex* vertex = &vertices_[first];
    vertex[0] = transformed(quad.topLeft, world);
    vertex[1] = transformed(quad.bottomLeft, world);
    vertex[2] = transformed(quad.bottomRight, world);
    vertex[3] = transformed(quad.topRight, world);
    vertexCount_ += 4;
    // Two triangles that share the diagonal from top left to bottom right. The capacity is not
    // checked here, and an index past it would not fit 16 bits.
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
        indices_[indexCount_++] = static_cast<std::uint16_t>(first + corner);
}

void Batch::addPolygon(std::span<const Vertex> corners, const Transform& world, const Rect* clip) {
    polygon_.clear();
    for (const Vertex& corner : corners) polygon_.push_back(transformed(corner, world));
    // The clip is in world space, so it comes after the transform.
    if (clip) clipPolygon(*clip);
    // Clipping may leave nothing to draw. A polygon that does not fit is left out whole.
    if (polygon_.size() < 3 || vertexCount_ + polygon_.size() > kCapacity) return;

    reserve(polygon_.size());
    const std::size_t first = vertexCount_;
    for (const Vertex& corner : polygon_) vertices_[vertexCount_++] = corner;
    // A fan around the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (std::size_t last = first + 2; last < vertexCount_; ++last) {
        for (const std::size_t index : {first, last - 1, last})
            indices_[indexCount_++] = static_cast<std::uint16_t>(index);
    }
}

void Batch::clipPolygon(const Rect& clip) {
    // Each cut works on what the one before it left. A straight cut adds at most one corner to a
    // convex polygon, so the four sides add at most `kMostCornersGained`.
    cut(polygon_, scratch_, [&](Vec2 point) { return point.x - clip.x; });
    cut(polygon_, scratch_, [&](Vec2 point) { return clip.right() - point.x; });
    cut(polygon_, scratch_, [&](Vec2 point) { return point.y - clip.y; });
    cut(polygon_, scratch_, [&](Vec2 point) { return clip.top() - point.y; });
}

void Batch::clear() {
    // Old vertices stay in the array beyond the count, where `vertices` does not show them.
    vertexCount_ = 0;
    indexCount_ = 0;
    shrunk_ = false;
    bounds_.reset();
    areas_.clear();
    onlyBounds_ = false;
}

}  // namespace engine
