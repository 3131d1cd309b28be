/*
 * Clips its contents by pushing a rectangle in world space before visiting them and popping it
 * afterwards.
 */
#include "engine/nodes/ScissorNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ScissorNode* ScissorNode::create(Size size) {
    auto* node = make<ScissorNode>();
    node->setContentSize(size);
    return node;
}

void ScissorNode::visit(Renderer& renderer, const Transform& parent) {
    // With clipping off or the node hidden, no rectangle is pushed, so none needs popping.
    if (!clipping_ || !isVisible()) return Node::visit(renderer, parent);
    const Transform world = parent * getNodeToParentTransform();
    renderer.pushClipRect(world.apply(Rect::at({}, getContentSize())));
    visitContents(renderer, world);
    renderer.popClipRect();
}

}  // namespace engine
