/*
 * Breaks items into rows by width, then places the rows from the top down. Positions are relative
 * to the panel's centre, and items are anchored at their own centres. The list items_ decides what
 * is laid out, so an item dropped from it loses its place even while it is still in the scene.
 * With automatic layout off, callers must run doLayout after their changes.
 */
#include "component/ui/lists/UIFlowLayoutPanel.h"

#include <algorithm>

#include "component/ui/layout/ControlFields.h"
#include "engine/base/Post.h"

namespace cc {
namespace {

/// How much of the spare room goes before the content: none, half or all.
template <class Placement>
float shareBefore(Placement placement) {
    // Relies on both alignment enums numbering their choices 0, 1 and 2 in the same sense.
    const int value = static_cast<int>(placement);
    return value == 0 ? 0 : value == 1 ? 0.5f : 1;
}

}  // namespace

UIFlowLayoutPanel::UIFlowLayoutPanel(const std::string& formName, const std::string& elementName,
                                     const UISourceControlData& data) {
    const ControlFields<ControlType::FlowLayoutPanel> fields(data);
    flow_ = {.rows = fields.choice<FlowHorizontalLayoutType>("rows"),
             .items = fields.choice<FlowVerticalLayoutType>("items"),
             .block = fields.choice<FlowVerticalLayoutType>("block"),
             .gap = {fields.decimal("gap.x"), fields.decimal("gap.y")}};
    initFromLayout(formName, elementName, data);
}

UIFlowLayoutPanel::UIFlowLayoutPanel(engine::Size size, const Flow& flow) : flow_(flow) {
    setContentSize(size);
}

void UIFlowLayoutPanel::pushBack(UIBase* item) {
    if (!item) return;
    items_.emplace_back(item);
    addElement(item);
    item->setAnchorType(UIAnchorType::Centre);
    if (layoutIsAutomatic_) doLayout();
}

void UIFlowLayoutPanel::remove(UIBase* item) {
    // Holds the item until the end of the call, as erasing its entry may drop a reference that
    // kept it alive.
    const engine::RefPtr<UIBase> held = item;
    // An item that isn't in the flow is left alone, parent and all.
    if (std::erase_if(items_, [item](const UIBase* own) { return own == item; }) == 0) return;
    engine::post(item->liveness().guard([item] { item->removeFromParent(); }));
    if (layoutIsAutomatic_) doLayout();
}

void UIFlowLayoutPanel::remove(int index) {
    if (index >= 0 && index < std::ssize(items_)) remove(items_[index].get());
}

// Works by shrinking items_ until it is empty; with automatic layout on, the remaining items are
// laid out after each removal.
void UIFlowLayoutPanel::removeAll() {
    while (!items_.empty()) remove(items_.back().get());
}

std::vector<UIFlowLayoutPanel::Row> UIFlowLayoutPanel::breakIntoRows() const {
    std::vector<Row> rows;
    for (UIBase* item : items_) {
        const engine::Size size = item->getContentSize();
        // In a panel 100 wide with a gap of 10, items of 40 and 40 share a row of 90, and a third
        // of 30 would need 130, so it starts a new one. An item wider than the panel still gets a
        // row.
        if (rows.empty() || rows.back().size.width + flow_.gap.x + size.width > getContentSize().width) {
            rows.push_back({{item}, size});
            continue;
        }
        Row& row = rows.back();
        row.items.push_back(item);
        row.size = {row.size.width + flow_.gap.x + size.width, std::max(row.size.height, size.height)};
    }
    return rows;
}

void UIFlowLayoutPanel::doLayout() {
    const std::vector<Row> rows = breakIntoRows();
    // Starting one gap short leaves gaps only between rows: heights of 30 and 20 with a gap of 5
    // total 55.
    float total = -flow_.gap.y;
    for (const Row& row : rows) total += row.size.height + flow_.gap.y;

    const engine::Size size = getContentSize();
    // With a height of 100 and a total of 55, the first row's top is at 50 for Top, 27.5 for
    // Middle and 5 for Bottom.
    float top = size.height / 2 - (size.height - total) * shareBefore(flow_.block);
    for (const Row& row : rows) {
        placeRow(row, top);
        top -= row.size.height + flow_.gap.y;
    }
    if (total > size.height) setContentSize({size.width, total});
}

void UIFlowLayoutPanel::placeRow(const Row& row, float top) {
    const float width = getContentSize().width;
    // A centred row of 90 in a width of 100 starts at -45, so a first item of 40 has its centre at
    // -25.
    float left = -width / 2 + (width - row.size.width) * shareBefore(flow_.rows);
    for (UIBase* item : row.items) {
        const engine::Size size = item->getContentSize();
        const float itemTop = top - (row.size.height - size.height) * shareBefore(flow_.items);
        item->setHomePosition({left + size.width / 2, itemTop - size.height / 2});
        left += size.width + flow_.gap.x;
    }
}

}  // namespace cc
