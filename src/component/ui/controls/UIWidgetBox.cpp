/*
 * Changes of size and anchor both end in fitWidget(), which copies them to the wrapped widget.
 */
#include "component/ui/controls/UIWidgetBox.h"

namespace cc {

void UIWidgetBox::setContentSize(engine::Size size) {
    UIBase::setContentSize(size);
    fitWidget();
}

void UIWidgetBox::setAnchorType(UIAnchorType type) {
    moveOriginTo(type);
    fitWidget();
}

void UIWidgetBox::fitWidget() {
    // Both setters may run before wrap() has supplied a widget.
    if (!widget_) return;
    widget_->setContentSize(getContentSize());
    widget_->setAnchorPoint(anchorFraction(getAnchorType()));
}

}  // namespace cc
