#pragma once

#include "component/ui/UIBase.h"

namespace cc {

/// The base of controls that wrap one engine widget, which it keeps stretched over the control's rectangle.
class UIWidgetBox : public UIBase {
public:
    void setContentSize(engine::Size size) override;
    void setAnchorType(UIAnchorType type) override;

protected:
    /// Adds the widget as a child, and returns it.
    template <class Widget>
    Widget* wrap(Widget* widget) {
        widget_ = widget;
        fitWidget();
        addChild(widget_);
        return widget;
    }

private:
    void fitWidget();

    engine::RefPtr<engine::Node> widget_;
};

}  // namespace cc
