#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Vertex.h"

namespace engine {

/// The triangles, in world space, that one draw call will draw with one material, and the upright rectangle
/// around them.
class Batch {
public:
    /// Holds on to the texture and program: the node that submitted them may be gone before they are drawn.
    void setMaterial(const Material& material);
    const Material& material() const { return material_; }

    /// Whether any of it is shown at less than half its texture's size.
    bool isShrunk() const { return shrunk_; }
    void markShrunk() { shrunk_ = true; }

    /// Whether a convex polygon is sure to fit, however it is clipped.
    bool hasRoomFor(std::size_t corners) const { return vertexCount_ + corners + kMostCornersGained <= kCapacity; }

    /// Whether anything it holds may touch a pixel within `area`, which is widened by `margin` on every side.
    bool mayOverlap(const Rect& area, float margin) const;
    /// Takes in the rectangle around geometry that is added, or that may be.
    void cover(const Rect& area);

    void addQuad(const Quad& quad, const Transform& world);
    /// Adds a convex polygon, or the part of it inside `clip`.
    void addPolygon(std::span<const Vertex> corners, const Transform& world, const Rect* clip);

    std::span<const Vertex> vertices() const { return {vertices_.data(), vertexCount_}; }
    std::span<const std::uint16_t> indices() const { return {indices_.data(), indexCount_}; }
    /// Keeps the material, and the room that was made.
    void clear();

private:
    /// What 16-bit indices can address.
    static constexpr std::size_t kCapacity = 0xffff;
    static constexpr std::size_t kMostCornersGained = 4;
    /// How many rectangles it keeps apart, for geometry scattered across the screen, before it keeps only the one
    /// around them all.
    static constexpr std::size_t kMostAreas = 16;

    void clipPolygon(const Rect& clip);
    /// Makes room for `corners` more vertices and the triangles of one polygon of them.
    void reserve(std::size_t corners);

    Material material_;
    RefPtr<Texture> texture_;
    RefPtr<ProgramState> program_;
    bool shrunk_ = false;
    std::optional<Rect> bounds_;
    std::vector<Rect> areas_;
    bool onlyBounds_ = false;

    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;

    std::vector<Vertex> polygon_;
    std::vector<Vertex> scratch_;
};

}  // namespace engine
