/*
 * Lets one list at a time follow a finger and turns flicks into scrolls that end on an item. A
 * shared pointer names the list that owns the drag: dragBy claims it or yields, endDrag stops a
 * list that yielded, and the destructor clears a claim that would dangle. Overshoot is counted
 * beyond the allowance.
 */
#include "component/ui/lists/CustomListView.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/base/Service.h"

namespace cc {
namespace {

struct DraggedList : engine::Service<DraggedList> {
    const CustomListView* list = nullptr;
};

}  // namespace

CustomListView::~CustomListView() {
    DraggedList* dragged = DraggedList::existing();
    if (dragged && dragged->list == this) dragged->list = nullptr;
}

void CustomListView::dragBy(engine::Vec2 delta) {
    const CustomListView*& dragged = DraggedList::instance().list;
    // A claim isn't given up when a drag ends; it lapses once its list no longer reports
    // isDragging.
    if (!dragged || !dragged->isDragging()) dragged = this;
    yieldedDrag_ = dragged != this;
    if (!yieldedDrag_) ListView::dragBy(delta);
}

void CustomListView::endDrag(engine::Vec2 velocity) {
    ListView::endDrag(std::exchange(yieldedDrag_, false) ? engine::Vec2(0) : velocity);
}

void CustomListView::fling(engine::Vec2 delta, engine::Vec2 velocity) {
    if (deltaFilter_) delta = deltaFilter_(delta);
    if (!flickSeconds_ || getItemCount() == 0) return ListView::fling(delta, velocity);

    const engine::Vec2 anchor = getMagnetAnchor(delta);
    const int now = findClosestItem(getInnerContainerPosition(), anchor).value_or(0);
    int target = findClosestItem(getInnerContainerPosition() + delta, anchor).value_or(now);
    // With item 3 nearest now, a limit of 2 and a flick reaching item 7, the target is 5.
    if (maxItemsPerFlick_ > 0) target = std::clamp(target, now - maxItemsPerFlick_, now + maxItemsPerFlick_);
    scrollToItem(target, anchor, anchor, flickSeconds_(engine::length(velocity)));
}

engine::Vec2 CustomListView::getOvershoot(engine::Vec2 position) const {
    const engine::Vec2 overshoot = ListView::getOvershoot(position);
    const float slack = std::max(allowance_, 0.f);
    // Per axis, with a slack of 20, an overshoot of 50 counts as 30 and one of -15 as 0.
    return overshoot - glm::clamp(overshoot, -slack, slack);
}

engine::Vec2 CustomListView::getHowMuchOutOfBoundary(engine::Vec2 delta) const {
    return getOvershoot(getInnerContainerPosition() + delta);
}

}  // namespace cc
