#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/nodes/DrawableNode.h"

namespace engine {

/// Plain shapes, kept until clear(): stencils and debugging boxes. Colours have straight alpha.
class DrawNode : public DrawableNode {
public:
    static DrawNode* create(float lineWidth = kDefaultLineWidth);

    explicit DrawNode(float lineWidth = kDefaultLineWidth) : lineWidth_(lineWidth) {}

    void drawLine(Vec2 from, Vec2 to, Rgba color);
    void drawRect(const Rect& rect, Rgba color);
    void drawSolidRect(const Rect& rect, Rgba color);
    /// The polygon may be concave and wind either way, but must not cross itself.
    void drawSolidPolygon(std::span<const Vec2> corners, Rgba color);
    void clear();

    void draw(Renderer& renderer, const Transform& world) override;

private:
    static constexpr float kDefaultLineWidth = 2;

    float lineWidth_;
    std::vector<Vertex> triangles_;
};

}  // namespace engine
