/*
 * Clips its children in one of two ways: by a clip rectangle if the stencil is a plain upright
 * ColorLayer, or else by painting the stencil node into a stencil pass. A stencil without a parent
 * also gets its enter, exit and cleanup calls from this node.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/nodes/ColorLayer.h"
#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    return make<ClippingNode>(stencil);
}

ClippingNode::ClippingNode(Node* stencil) : stencil_(stencil) {}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    if (leadsStencil()) {
        if (stencil_->isRunning()) stencil_->onExit();
        stencil_->cleanup();
        stencil_->autorelease();
    }
    stencil_ = stencil;
    if (leadsStencil() && isRunning()) stencil_->onEnter();
}

void ClippingNode::visit(Renderer& renderer, const Transform& parent) {
    if (!stencil_ || !isVisible()) return Node::visit(renderer, parent);
    const Transform world = parent * getNodeToParentTransform();
    if (const auto rect = stencilAsRect(world)) {
        renderer.pushClipRect(*rect);
        visitContents(renderer, world);
        renderer.popClipRect();
        return;
    }

    // Keeps the stencil alive through its own visit, even if that visit leads to setStencil.
    const RefPtr stencil = stencil_;
    const auto paintStencil = [&] { stencil->visit(renderer, world); };
    // With no children to clip, the stencil is still visited, but without drawing.
    if (getChildren().empty()) return renderer.withoutDrawing(paintStencil);
    renderer.pushStencil({inverted_, usesAlpha() ? std::optional(alphaThreshold_) : std::nullopt}, paintStencil);
    visitContents(renderer, world);
    renderer.popStencil();
}

std::optional<Rect> ClippingNode::stencilAsRect(const Transform& world) const {
    if (inverted_ || usesAlpha() || !stencil_->isVisible() || !stencil_->getChildren().empty()) return std::nullopt;
    if (!dynamic_cast<const ColorLayer*>(stencil_.get())) return std::nullopt;
    const Transform toWorld = world * stencil_->getNodeToParentTransform();
    // Rotation or skew makes b or c nonzero. Even a quarter turn therefore takes the stencil pass,
    // though its outline is still an upright rectangle.
    if (toWorld.b != 0 || toWorld.c != 0) return std::nullopt;
    return toWorld.apply(Rect::at({}, stencil_->getContentSize()));
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // If code run by Node::onEnter calls setStencil, the new stencil may have entered already; the
    // last check keeps it from entering twice.
    if (leadsStencil() && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (leadsStencil() && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (leadsStencil()) stencil_->cleanup();
    Node::cleanup();
}

}  // namespace engine
