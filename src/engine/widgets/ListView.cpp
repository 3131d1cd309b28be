/*
 * Lays out items in a row or column in the inner container of a ScrollView, and lets scrolling
 * come to rest at an item if a magnet is set. Changes to the list only mark the layout as stale;
 * it is worked out before the next drawing or question about positions, so many changes cost one
 * layout. endDrag and fling both ask magnetStopNear, which finds the closest item and the
 * container position that shows it.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSnapSeconds = 0.35f;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kLeftCentre{0, 0.5f};
constexpr Vec2 kRightCentre{1, 0.5f};
constexpr Vec2 kTopCentre{0.5f, 1};
constexpr Vec2 kBottomCentre{0.5f, 0};
constexpr Vec2 kTopLeft{0, 1};

// A node's position is that of its anchor point: with anchor 0.5 and size 100, a corner at 300
// needs position 350. Only the content size counts, not a scale.
void placeLowerLeft(Node& item, Vec2 corner) {
    item.setPosition(corner + item.getAnchorPoint() * item.getContentSize().toVec2());
}

// Where the point `anchor` of the item lies in the container, whatever the item's own anchor is.
Vec2 pointOf(const Node& item, Vec2 anchor) {
    return item.getPosition() + (anchor - item.getAnchorPoint()) * item.getContentSize().toVec2();
}

}  // namespace

void ListView::setContentSize(Size size) {
    // Compared before the base class takes over the new size.
    if (size != getContentSize()) layoutIsStale_ = true;
    ScrollView::setContentSize(size);
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    layoutIsStale_ = true;
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    layoutIsStale_ = true;
}

void ListView::setItemMargin(float margin) {
    margin_ = margin;
    layoutIsStale_ = true;
}

void ListView::insertItem(Node* item, int index) {
    if (!item) return;
    // An index below 0 inserts at the front, and one past the end appends.
    items_.emplace(items_.begin() + std::clamp(index, 0, getItemCount()), item);
    getInnerContainer()->addChild(item);
    layoutIsStale_ = true;
}

void ListView::removeItem(int index) {
    // Holds the node until it has left both the list and the container.
    const RefPtr<Node> item = getItem(index);
    if (!item) return;
    items_.erase(items_.begin() + index);
    getInnerContainer()->removeChild(item);
    layoutIsStale_ = true;
}

void ListView::removeAllItems() {
    while (!items_.empty()) removeItem(getItemCount() - 1);
}

Node* ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items_[index].get() : nullptr;
}

void ListView::forceLayout() {
    layoutIsStale_ = false;
    // Items that were taken out of the container directly are forgotten here.
    std::erase_if(items_, [this](const Node* item) { return item->getParent() != getInnerContainer(); });

    const int along = isHorizontal() ? 0 : 1;
    // Starts at minus one margin because the loop adds one per item: three items of 100 with
    // margin 10 make -10 + 330 = 320.
    float length = items_.empty() ? 0 : -margin_;
    for (const Node* item : items_) length += item->getContentSize().toVec2()[along] + margin_;

    const Size window = getContentSize();
    // y runs up, so a column is filled from the top down. In a window 400 high, a list of 320
    // hangs from the top: its items of 100 start at 300, 190 and 80.
    const float top = std::max(length, window.height);
    float used = 0;
    for (Node* item : items_) {
        const Size size = item->getContentSize();
        const Vec2 across = (window.toVec2() - size.toVec2()) * crossFraction();
        placeLowerLeft(*item, isHorizontal() ? Vec2{used, across.y} : Vec2{across.x, top - used - size.height});
        used += size.toVec2()[along] + margin_;
    }
    setInnerContainerSize(isHorizontal() ? Size{length, 0} : Size{0, length});
}

// The share of the free room that lies to the left of an item, or below it in a row. A gravity
// meant for the other direction falls back to left or top.
float ListView::crossFraction() const {
    if (isHorizontal()) return gravity_ == Gravity::Bottom ? 0 : gravity_ == Gravity::CentreVertical ? 0.5f : 1;
    return gravity_ == Gravity::Right ? 1 : gravity_ == Gravity::CentreHorizontal ? 0.5f : 0;
}

// Notices changed settings and items that have left, but not an item that was merely resized; that
// needs forceLayout.
void ListView::settleLayout() {
    const auto hasLeft = [this](const Node* item) { return item->getParent() != getInnerContainer(); };
    if (layoutIsStale_ || std::ranges::any_of(items_, hasLeft)) forceLayout();
}

void ListView::visit(Renderer& renderer, const Transform& parentToWorld) {
    settleLayout();
    ScrollView::visit(renderer, parentToWorld);
}

// The container position at which the item's point lies on the window's point. In a window 400
// high over a list of 800, the first item's top is at 800, so showing it at the top takes y = 400
// - 800 = -400.
Vec2 ListView::getPositionShowingItem(int index, Vec2 viewAnchor, Vec2 itemAnchor) {
    settleLayout();
    if (items_.empty()) return {0, 0};
    const Node& item = *items_[std::clamp(index, 0, getItemCount() - 1)];
    return alongDirection(viewAnchor * getContentSize().toVec2() - pointOf(item, itemAnchor));
}

std::optional<int> ListView::findClosestItem(Vec2 position, Vec2 anchor) {
    settleLayout();
    // Without items the search below would yield index 0, which doesn't exist.
    if (items_.empty()) return std::nullopt;
    // The point of the container that lies under the window's anchor when the container is at
    // `position`. Of two items equally near, the first wins.
    const Vec2 target = anchor * getContentSize().toVec2() - position;
    const auto gap = [&](const Node* item) { return length(alongDirection(pointOf(*item, anchor) - target)); };
    return static_cast<int>(std::ranges::min_element(items_, {}, gap) - items_.begin());
}

void ListView::jumpToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor) {
    jumpTo(getPositionShowingItem(index, viewAnchor, itemAnchor));
}

void ListView::scrollToItem(int index, Vec2 viewAnchor, Vec2 itemAnchor, float seconds) {
    scrollTo(getPositionShowingItem(index, viewAnchor, itemAnchor), seconds);
}

void ListView::endDrag(Vec2 velocity) {
    ScrollView::endDrag(velocity);
    // Snaps only if the base class has left the list at rest, so as not to cut short a scroll that
    // it began.
    if (isAutoScrolling()) return;
    if (const auto stop = magnetStopNear(getInnerContainerPosition(), velocity)) scrollTo(*stop, kSnapSeconds);
}

// Bends the fling so that it ends at an item. From -100 with a delta of -250 it would end at -350;
// if the nearest stop is -330, the delta becomes -230. A fling that would pass an end of the list
// keeps its delta.
void ListView::fling(Vec2 delta, Vec2 velocity) {
    const Vec2 start = getInnerContainerPosition();
    const bool meetsAnEnd = getOvershoot(start + delta) != Vec2(0);
    const auto stop = meetsAnEnd ? std::nullopt : magnetStopNear(start + delta, delta);
    // The stop of an item near an end can lie beyond the range, so it is clamped.
    ScrollView::fling(stop ? clampPosition(*stop) - start : delta, velocity);
}

std::optional<Vec2> ListView::magnetStopNear(Vec2 position, Vec2 movement) {
    if (magnet_ == Magnet::None) return std::nullopt;
    const Vec2 anchor = getMagnetAnchor(movement);
    const auto index = findClosestItem(position, anchor);
    return index ? std::optional(getPositionShowingItem(*index, anchor, anchor)) : std::nullopt;
}

Vec2 ListView::getMagnetAnchor(Vec2 movement) const {
    switch (magnet_) {
        case Magnet::Centre: return kCentre;
        case Magnet::Left: return kLeftCentre;
        case Magnet::Right: return kRightCentre;
        case Magnet::Top: return kTopCentre;
        case Magnet::Bottom: return kBottomCentre;
        case Magnet::BothEnds:
            // A container that moves up brings in items from below, so the bottom edge is the one
            // to align. No movement counts as down.
            if (getDirection() == Direction::Vertical) return movement.y > 0 ? kBottomCentre : kTopCentre;
            if (isHorizontal()) return movement.x > 0 ? kLeftCentre : kRightCentre;
            break;
        case Magnet::None: break;
    }
    return kTopLeft;
}

}  // namespace engine
