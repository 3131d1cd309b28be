#pragma once

#include <string>

#include "component/ui/UIBase.h"

namespace zun {

/// A list of a form, to be filled with copies of the form's row, and those with copies of a cell.
struct CellGrid {
    std::string list;
    std::string row;
    std::string cellLayout;
    std::string cell;
    int rows = 0;
    int columns = 0;
};

/// Returns the cells in reading order; none if the form lacks one of the parts.
cc::UIBase::Elements fillGrid(cc::UIBase& form, const CellGrid& grid);

}  // namespace zun
