#pragma once

/// A scrolling line of items: first the layout's children, in z-order, then whatever code pushes in.

#include "component/ui/controls/UIWidgetBox.h"
#include "component/ui/lists/CustomListView.h"
#include "component/ui/lists/ItemPool.h"

namespace cc {

class UIListView : public CreateT<UIListView, UIWidgetBox> {
public:
    /// The refresh events that make every list stand still, and move again.
    static constexpr auto UIListViewPauseScrollEventSTR = "ZQX_UIListViewPauseScrollEvent_";
    static constexpr auto UIListViewResumeScrollEventSTR = "_UIListViewResumeScrollEvent_";

    UIListView(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    CustomListView* getListView() const { return list_; }
    engine::Node* getInnerContainer() const { return list_->getInnerContainer(); }
    void addEventListener(engine::ScrollView::ScrollListener listener) {
        list_->setScrollListener(std::move(listener));
    }

    /// These return the cell that holds the item; null for null.
    engine::Node* pushBackCustomItem(engine::Node* item) { return insertCustomItem(item, list_->getItemCount()); }
    engine::Node* insertCustomItem(engine::Node* item, int index);
    void removeAllItems();
    /// The list lays itself out before it is next drawn or scrolled; this does it now.
    void forceDoLayout() { list_->forceLayout(); }
    /// From now on, items out of view are hidden, which saves drawing them.
    void doSetAllChildDetectVisble();

    /// 0 is the top, or the left.
    void jumpToPercent(float percent) { list_->jumpToPercent(percent); }
    void scrollToPercent(float percent, float seconds, bool attenuated);
    float getCurrentScrollPercent() const { return list_->getScrolledPercent(); }
    void jumpToItem(int index, engine::Vec2 viewAnchor, engine::Vec2 itemAnchor);
    void scrollToItem(int index, float seconds, engine::Vec2 viewAnchor, engine::Vec2 itemAnchor);
    /// Of all items and the margins between them.
    float getLengthOfListview() const;
    /// Where the container is, along the list, when that item comes first in the window; and the other way round.
    float getItemContainerPosXorYByIndex(int index);
    int getItemIndexByContainerPos(engine::Vec2 position);

    // Item-pool mode (see ItemPool), which takes the place of all items until `removeAllItems`.

    void setUseItemPoolMode(ItemPool::Rows rows);
    void setItemPoolAllShowCount(int count);
    void preAddLayoutItemsCount(int rows);
    void forceRefreshInPoolMode();
    void clearDataInPoolMode() { setItemPoolAllShowCount(0); }
    std::pair<int, int> getCurMinAndMaxIndex() const { return pool_ ? pool_->getShownRange() : std::pair(0, -1); }
    bool isLoadingAllItemComplete() const { return !pool_ || pool_->showsLastRow(); }

    /// Grows the list along its direction by as much as the screen is longer than the design.
    void adaptScreenSize();

    void setSwallowTouches(bool swallow) override;
    bool isSwallowTouches() const override { return swallows_; }
    void onChildCreateComplete() override;
    void onFormReadyLogic() override;
    void onEnter() override;
    void update(float seconds) override;

private:
    bool isHorizontal() const { return list_->getDirection() == engine::ScrollView::Direction::Horizontal; }
    /// What is in view, in the container's space.
    engine::Rect window() const { return engine::Rect::at(-list_->getInnerContainerPosition(), getContentSize()); }
    /// How far the window has moved from the start of the list when the container is at this position.
    float distanceAt(engine::Vec2 position) const;
    void showPooledRows();

    engine::RefPtr<CustomListView> list_;
    engine::RefPtr<ItemPool> pool_;
    bool hidesItemsOutOfView_ = false;
    bool swallows_ = true;
};

}  // namespace cc
