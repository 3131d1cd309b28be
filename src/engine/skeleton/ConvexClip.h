#pragma once

#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine::skeleton {

/// Cuts quads to a convex polygon. Unlike a stencil, this leaves a skeleton in one draw call with its neighbours.
class ConvexClip {
public:
    /// The corners may wind either way.
    ConvexClip(std::span<const Vec2> corners, const Transform& placement);

    /// What is left of the placed quad: a convex polygon, or nothing. Valid until the next call.
    std::span<const Vertex> cut(const Quad& quad, const Transform& placement);

private:
    void keepLeftOf(Vec2 from, Vec2 to);

    std::vector<Vec2> corners_;  ///< Anticlockwise; none if the polygon has no area.
    std::vector<Vertex> kept_;
    std::vector<Vertex> scratch_;
};

}  // namespace engine::skeleton
