/*
 * Sends added children on to the container of an inner scroll view, and sizes that container to
 * fit them. Removal follows the same route, so callers can treat the content as this node's own
 * children.
 */
#include "component/ui/lists/UIScrollView.h"

#include <algorithm>

namespace cc {

UIScrollView::UIScrollView(engine::Size size, Direction direction)
    : view_(engine::make<engine::ScrollView>(size, direction)) {
    UIWidgetBox::setAnchorType(UIAnchorType::BottomLeft);
    UIWidgetBox::setContentSize(size);
    wrap(view_.get())->setBounceEnabled(true);
}

void UIScrollView::onChildAdded(engine::Node& child) {
    // The view stays outside because it holds the container; a touch-hiding layer stays too.
    if (&child == view_ || isTouchHideLayer(child)) return;
    getInnerContainer()->addChild(&child);
    if (layoutChildrenOnAdd_) doLayout();
}

void UIScrollView::doLayout() {
    // Children ending at x = 180 and x = 230 give a width of 230; parts left of or below the
    // origin add nothing.
    engine::Size reach;
    for (const engine::Node* child : getInnerContainer()->getChildren()) {
        const auto* element = dynamic_cast<const UIBase*>(child);
        const engine::Rect bounds =
            element ? element->getNodeToParentTransform().apply(element->getTouchRect()) : child->getBoundingBox();
        reach = {std::max(reach.width, bounds.right()), std::max(reach.height, bounds.top())};
    }
    setInnerContainerSize(reach);
}

void UIScrollView::removeChild(engine::Node* child, Cleanup cleanup) {
    if (!child || child->getParent() != getInnerContainer()) return UIBase::removeChild(child, cleanup);
    forgetElement(child);
    getInnerContainer()->removeChild(child, cleanup);
}

void UIScrollView::removeAllChildrenWithCleanup(Cleanup cleanup) {
    // Copied, as removal changes the container's child list.
    for (engine::Node* child : std::vector(getInnerContainer()->getChildren())) removeChild(child, cleanup);
}

}  // namespace cc
