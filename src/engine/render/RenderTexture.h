#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class Node;
class Renderer;

/// A texture to draw into, at any time, also on a tick that is not drawn. What it shows is the right way up, like any
/// picture. With no GL context the nodes are still traversed, and it stays transparent.
/// Don't draw its own texture into it: use two.
class RenderTexture : public Ref {
public:
    /// Shows `area` of the world, one pixel to a unit.
    explicit RenderTexture(const Rect& area);
    /// Shows the world from (0, 0) to `size`.
    explicit RenderTexture(Size size) : RenderTexture(Rect::at({}, size)) {}

    /// Clears the texture and draws `node` with its children, as if it had no parent.
    void capture(Node& node, Rgba background = {0, 0, 0, 0});
    void capture(const std::function<void(Renderer&)>& draw, Rgba background = {0, 0, 0, 0});

    Texture* getTexture() const { return texture_.get(); }

private:
    Rect area_;
    RefPtr<Texture> texture_;
};

}  // namespace engine
