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
    if (std::ranges::all_of(polygon, [&](const Vertex& corner) { return depthInside(corner.position) >= 0; })) return;
    scratch.clear();
    const Vertex* previous = &polygon.back();
    for (const Vertex& corner : polygon) {
        const float from = depthInside(previous->position);
        const float to = depthInside(corner.position);
        if (from * to < 0) scratch.push_back(between(*previous, corner, from / (from - to)));
        if (to >= 0) scratch.push_back(corner);
        previous = &corner;
    }
    polygon.swap(scratch);
}

}  // namespace

Batch::Batch() : vertices_(kCapacity), indices_(3 * kCapacity) {}

void Batch::setMaterial(const Material& material) {
    material_ = material;
    texture_ = material.texture;
    program_ = material.program;
}

void Batch::addQuad(const Quad& quad, const Transform& world) {
    const std::size_t first = vertexCount_;
    Vertex* vertex = &vertices_[first];
    vertex[0] = transformed(quad.topLeft, world);
    vertex[1] = transformed(quad.bottomLeft, world);
    vertex[2] = transformed(quad.bottomRight, world);
    vertex[3] = transformed(quad.topRight, world);
    vertexCount_ += 4;
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
        indices_[indexCount_++] = static_cast<std::uint16_t>(first + corner);
}

void Batch::addPolygon(std::span<const Vertex> corners, const Transform& world, const Rect* clip) {
    polygon_.clear();
    for (const Vertex& corner : corners) polygon_.push_back(transformed(corner, world));
    if (clip) clipPolygon(*clip);
    if (polygon_.size() < 3 || vertexCount_ + polygon_.size() > kCapacity) return;

    const std::size_t first = vertexCount_;
    for (const Vertex& corner : polygon_) vertices_[vertexCount_++] = corner;
    for (std::size_t last = first + 2; last < vertexCount_; ++last) {
        for (const std::size_t index : {first, last - 1, last})
            indices_[indexCount_++] = static_cast<std::uint16_t>(index);
    }
}

void Batch::clipPolygon(const Rect& clip) {
    cut(polygon_, scratch_, [&](Vec2 point) { return point.x - clip.x; });
    cut(polygon_, scratch_, [&](Vec2 point) { return clip.right() - point.x; });
    cut(polygon_, scratch_, [&](Vec2 point) { return point.y - clip.y; });
    cut(polygon_, scratch_, [&](Vec2 point) { return clip.top() - point.y; });
}

void Batch::clear() {
    vertexCount_ = 0;
    indexCount_ = 0;
    shrunk_ = false;
}

}  // namespace engine
