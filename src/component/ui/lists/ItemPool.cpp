/*
 * Shows a long run of rows through a few cells that are reused. The first row made gives the size
 * of them all, and show turns a window into a range of indices and moves spare cells to those that
 * lack one. An index of -1 marks a slot as unfilled, so after setCount or invalidate the rows
 * appear anew on the next show.
 */
#include "component/ui/lists/ItemPool.h"

#include <algorithm>
#include <cmath>

#include "component/ui/UIBase.h"

namespace cc {

engine::Node* createListCell(engine::Node& item) {
    engine::Node* cell = engine::Node::create();
    cell->setContentSize(item.getContentSize());
    cell->setCascadeColorEnabled(true);
    cell->setCascadeOpacityEnabled(true);
    cell->addChild(&item);
    if (auto* element = dynamic_cast<UIBase*>(&item)) {
        // An origin of (-50, -20) gives the position (50, 20), which brings the touch rectangle's
        // corner to the cell's.
        element->setHomePosition(-element->getTouchRect().origin());
    } else {
        item.setPosition(item.getAnchorPoint() * item.getContentSize().toVec2());
    }
    return cell;
}

ItemPool::ItemPool(Rows rows, bool horizontal, float margin)
    : rows_(std::move(rows)), horizontal_(horizontal), margin_(margin) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    reserve(1);
    if (!slots_.empty()) rowSize_ = slots_.front().cell->getContentSize();
    setCount(rows_.count);
}

void ItemPool::setCount(int count) {
    rows_.count = std::max(count, 0);
    setContentSize(horizontal_ ? engine::Size{getLength(), rowSize_.height}
                               : engine::Size{rowSize_.width, getLength()});
    // Vertical rows are placed from the top of the full length, so a new count moves them all.
    invalidate();
}

float ItemPool::getLength() const {
    // Five rows of 40 with margins of 10 take 240, as the last has no margin after it.
    return std::max(static_cast<float>(rows_.count) * getPitch() - margin_, 0.f);
}

void ItemPool::reserve(int rows) {
    while (std::ssize(slots_) < rows) {
        engine::Node* row = rows_.create ? rows_.create() : nullptr;
        if (!row) return;
        slots_.push_back({createListCell(*row), row});
        slots_.back().cell->setVisible(false);
        addChild(slots_.back().cell);
    }
}

void ItemPool::invalidate() {
    for (Slot& slot : slots_) slot.index = -1;
}

void ItemPool::show(const engine::Rect& window) {
    if (getPitch() <= 0) return;
    // Indices run downwards but y runs up: with a length of 240 and a pitch of 50, a window 100
    // high whose top is at 190 covers 50 to 150, hence rows 1 to 3.
    const float start = horizontal_ ? window.x : getLength() - window.top();
    const float end = start + (horizontal_ ? window.width : window.height);
    const int first = std::max(static_cast<int>(std::floor(start / getPitch())), 0);
    const int last = std::min(static_cast<int>(std::floor(end / getPitch())), rows_.count - 1);
    shown_ = {first, last};
    // This comes before the search below, since growing the vector would invalidate references to
    // its slots.
    reserve(last - first + 1);

    const auto isSpare = [=](const Slot& slot) { return slot.index < first || slot.index > last; };
    for (int index = first; index <= last; ++index) {
        // A row already showing this index keeps its content, so fill runs just for rows that come
        // into view.
        if (std::ranges::count(slots_, index, &Slot::index) > 0) continue;
        if (const auto spare = std::ranges::find_if(slots_, isSpare); spare != slots_.end()) place(*spare, index);
    }
    for (const Slot& slot : slots_) slot.cell->setVisible(!isSpare(slot));
}

void ItemPool::place(Slot& slot, int index) {
    slot.index = index;
    const float offset = static_cast<float>(index) * getPitch();
    slot.cell->setPosition(horizontal_ ? engine::Vec2{offset, 0} : engine::Vec2{0, getLength() - offset - rowLength()});
    if (rows_.fill) rows_.fill(slot.row, index);
}

}  // namespace cc
