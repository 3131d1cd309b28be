/*
 * Builds the rows of a grid one at a time and fills each with its cells before the list receives
 * it. The list is laid out once, after the last row.
 */
#include "widgets/CellGrid.h"

#include "component/ui/UIManager.h"
#include "component/ui/lists/UIFlowLayoutPanel.h"
#include "component/ui/lists/UIListView.h"

namespace zun {

cc::UIBase::Elements fillGrid(cc::UIBase& form, const CellGrid& grid) {
    auto* list = form.find<cc::UIListView>(grid.list);
    if (!list) return {};
    auto& ui = cc::UIManager::instance();

    cc::UIBase::Elements cells;
    for (int rowIndex = 0; rowIndex < grid.rows; ++rowIndex) {
        auto* row = ui.createUIControlByName<cc::UIFlowLayoutPanel>(form.getFormName(), grid.row);
        for (int column = 0; row && column < grid.columns; ++column) {
            cc::UIBase* cell = ui.createUIControlByName(grid.cellLayout, grid.cell);
            // A cell that can't be made is passed over, so the result can be shorter than rows
            // times columns.
            if (!cell) continue;
            row->pushBack(cell);
            cells.emplace_back(cell);
        }
        list->pushBackCustomItem(row);
    }
    list->forceDoLayout();
    return cells;
}

}  // namespace zun
