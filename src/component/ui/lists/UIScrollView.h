#pragma once

/// A scrolling window onto free content, made in code. Its origin is the window's lower left corner, and whatever is
/// added to it goes into the part that scrolls.

#include "component/ui/controls/UIWidgetBox.h"
#include "engine/widgets/ScrollView.h"

namespace cc {

class UIScrollView : public CreateT<UIScrollView, UIWidgetBox> {
public:
    using Direction = engine::ScrollView::Direction;

    UIScrollView(engine::Size size, Direction direction);

    engine::ScrollView* getScrollView() const { return view_; }
    engine::Node* getInnerContainer() const { return view_->getInnerContainer(); }

    void setDirection(Direction direction) { view_->setDirection(direction); }
    void setInertiaScrollEnabled(bool enabled) { view_->setInertiaEnabled(enabled); }
    void setBounceEnabled(bool enabled) { view_->setBounceEnabled(enabled); }
    void setScrollBarEnabled(bool enabled) { view_->setScrollBarEnabled(enabled); }
    void setSwallowTouches(bool swallow) override { view_->setSwallowTouches(swallow); }
    void setInnerContainerSize(engine::Size size) { view_->setInnerContainerSize(size); }
    engine::Size getInnerContainerSize() const { return view_->getInnerContainerSize(); }
    void setInnerContainerPosition(engine::Vec2 position) { view_->setInnerContainerPosition(position); }
    engine::Vec2 getInnerContainerPosition() const { return view_->getInnerContainerPosition(); }

    /// Makes the container just large enough to reach all its children.
    void doLayout();
    /// On at first: `doLayout` follows every added child.
    void setLayoutChildrenOnAdd(bool layOut) { layoutChildrenOnAdd_ = layOut; }

    void removeChild(engine::Node* child, Cleanup cleanup = Cleanup::Yes) override;
    void removeAllChildrenWithCleanup(Cleanup cleanup = Cleanup::Yes);

protected:
    void onChildAdded(engine::Node& child) override;

private:
    engine::RefPtr<engine::ScrollView> view_;
    bool layoutChildrenOnAdd_ = true;
};

}  // namespace cc
