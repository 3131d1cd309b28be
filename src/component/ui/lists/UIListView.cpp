/*
 * Configures a scrolling list from layout fields and puts items into it, each in a cell of its
 * own. Layout children move there once they have all been created. In pool mode the list holds a
 * single item, the pool, and update keeps the pool's rows in step with the window. Distances along
 * the list count from its left or top end, while container positions follow the engine's upward y.
 */
#include "component/ui/lists/UIListView.h"

#include <algorithm>
#include <cmath>

#include "component/ui/layout/ControlFields.h"
#include "engine/scene/Viewport.h"

namespace cc {
namespace {

constexpr engine::Vec2 kTopLeft{0, 1};

}  // namespace

UIListView::UIListView(const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
    const ControlFields<ControlType::ListView> fields(data);
    initFromLayout(formName, elementName, data);

    list_ = wrap(CustomListView::create());
    list_->setDirection(fields.choice<CustomListView::Direction>("direction"));
    list_->setBounceEnabled(fields.flag("bounce"));
    list_->setGravity(fields.choice<CustomListView::Gravity>("gravity"));
    list_->setItemMargin(fields.decimal("margin"));
    list_->setInertiaEnabled(fields.flag("inertia"));
    list_->setMagnet(fields.choice<CustomListView::Magnet>("magnet"));
    list_->setScrollBarEnabled(fields.flag("scroll_bar"));
    list_->setScrollBarInset(engine::Vec2(fields.integer("scroll_bar_inset.x"), fields.integer("scroll_bar_inset.y")));
}

void UIListView::onEnter() {
    // Here, since refresh functions are dropped each time their owner leaves the scene.
    onRefresh(UIListViewPauseScrollEventSTR, [this] { list_->setTouchEnabled(false); });
    onRefresh(UIListViewResumeScrollEventSTR, [this] { list_->setTouchEnabled(true); });
    UIBase::onEnter();
}

void UIListView::onChildCreateComplete() {
    UIBase::onChildCreateComplete();
    // A copy, because pushing an item moves it out of this node and into a cell.
    Elements items = getElements();
    // Stable, so that children of equal z-order keep the order they had.
    std::ranges::stable_sort(items, {}, [](const UIBase* item) { return item->getLocalZOrder(); });
    for (UIBase* item : items) {
        pushBackCustomItem(item);
        // The item's parent is now a cell, so it is recorded as an element here; removeAllItems
        // later finds such elements by that foreign parent.
        recordElement(*item);
    }
    forceDoLayout();
}

void UIListView::onFormReadyLogic() {
    UIBase::onFormReadyLogic();
    forceDoLayout();
}

engine::Node* UIListView::insertCustomItem(engine::Node* item, int index) {
    if (!item) return nullptr;
    engine::Node* cell = createListCell(*item);
    list_->insertItem(cell, index);
    return cell;
}

void UIListView::removeAllItems() {
    // Goes through a copy, since forgetting an element changes the list being read. Elements
    // directly under this node stay recorded.
    for (UIBase* element : Elements(getElements())) {
        if (element->getParent() != this) forgetElement(element);
    }
    list_->removeAllItems();
    pool_.reset();
}

void UIListView::doSetAllChildDetectVisble() {
    hidesItemsOutOfView_ = true;
    // Without scheduled updates the flag would have no effect, because cells are shown and hidden
    // in update.
    scheduleUpdate();
}

void UIListView::update(float) {
    showPooledRows();
    if (!hidesItemsOutOfView_) return;
    for (engine::Node* cell : getInnerContainer()->getChildren()) {
        cell->setVisible(cell->getBoundingBox().intersects(window()));
    }
}

void UIListView::scrollToPercent(float percent, float seconds, bool attenuated) {
    list_->scrollToPercent(percent, seconds, attenuated ? CustomListView::Pace::Slowing : CustomListView::Pace::Steady);
}

void UIListView::jumpToItem(int index, engine::Vec2 viewAnchor, engine::Vec2 itemAnchor) {
    list_->jumpToItem(index, viewAnchor, itemAnchor);
}

void UIListView::scrollToItem(int index, float seconds, engine::Vec2 viewAnchor, engine::Vec2 itemAnchor) {
    list_->scrollToItem(index, viewAnchor, itemAnchor, seconds);
}

float UIListView::getLengthOfListview() const {
    if (list_->getDirection() == CustomListView::Direction::None || list_->getItemCount() == 0) return 0;
    // Three items of 40 with margins of 10 give 140, the initial minus cancelling the last margin.
    // In pool mode the only child is the pool, whose size already spans all rows.
    float length = -list_->getItemMargin();
    for (const engine::Node* cell : getInnerContainer()->getChildren()) {
        length += cell->getContentSize().toVec2()[isHorizontal() ? 0 : 1] + list_->getItemMargin();
    }
    return length;
}

float UIListView::distanceAt(engine::Vec2 position) const {
    // For a container 500 high in a window of 200, y is -300 at the top of the list, giving 0; at
    // y = -250 the window has moved 50.
    return isHorizontal() ? -position.x : position.y + list_->getInnerContainerSize().height - getContentSize().height;
}

float UIListView::getItemContainerPosXorYByIndex(int index) {
    // In pool mode the list knows only item 0, so the way to a row is added by hand: index 3 at a
    // pitch of 50 is 150 further, to the left or upwards.
    const engine::Vec2 position = list_->getPositionShowingItem(pool_ ? 0 : index, kTopLeft, kTopLeft);
    const float intoPool = pool_ ? static_cast<float>(index) * pool_->getPitch() : 0;
    return isHorizontal() ? position.x - intoPool : position.y + intoPool;
}

int UIListView::getItemIndexByContainerPos(engine::Vec2 position) {
    // Rounds to the nearest row, so a distance of 130 at a pitch of 50 gives 3. The result isn't
    // limited to the row count and is negative before the start; outside pool mode, -1 means that
    // no item was found.
    if (pool_ && pool_->getPitch() > 0) return static_cast<int>(std::lround(distanceAt(position) / pool_->getPitch()));
    return list_->findClosestItem(position, kTopLeft).value_or(-1);
}

void UIListView::setUseItemPoolMode(ItemPool::Rows rows) {
    // Must come first, as it also drops pool_ and would discard a pool made before it.
    removeAllItems();
    // The pool keeps the direction and margin it gets here, so set both on the list beforehand.
    pool_ = engine::make<ItemPool>(std::move(rows), isHorizontal(), list_->getItemMargin());
    list_->pushBackItem(pool_);
    forceRefreshInPoolMode();
    scheduleUpdate();
}

void UIListView::setItemPoolAllShowCount(int count) {
    if (pool_) pool_->setCount(count);
    forceRefreshInPoolMode();
}

void UIListView::preAddLayoutItemsCount(int rows) {
    if (pool_) pool_->reserve(rows);
}

void UIListView::forceRefreshInPoolMode() {
    if (!pool_) return;
    // The layout comes first because the rows in view are worked out from the positions of the
    // container and the pool. Invalidating then makes even rows that stay in view fill again.
    forceDoLayout();
    pool_->invalidate();
    showPooledRows();
}

void UIListView::showPooledRows() {
    // Subtracting the pool's position takes the window from the container's space into the pool's.
    if (pool_) pool_->show(engine::Rect::at(window().origin() - pool_->getPosition(), window().size()));
}

void UIListView::adaptScreenSize() {
    const engine::Viewport& viewport = engine::Viewport::instance();
    const engine::Vec2 extra = viewport.getVisibleSize().toVec2() - viewport.getDesignSize().toVec2();
    // Starts from the design size, not the current one, so repeated calls don't add up: a list 300
    // high becomes 380 on a screen 80 taller than the design.
    const engine::Size size = getDesignRect().size();
    setContentSize(isHorizontal() ? engine::Size{size.width + extra.x, size.height}
                                  : engine::Size{size.width, size.height + extra.y});
}

void UIListView::setSwallowTouches(bool swallow) {
    swallows_ = swallow;
    list_->setSwallowTouches(swallow);
}

}  // namespace cc
