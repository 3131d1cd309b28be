#pragma once

#include <string>
#include <variant>
#include <vector>

#include "component/ui/layout/BlockValues.h"
#include "component/ui/layout/ControlSchema.h"
#include "pack/source/Mistake.h"

namespace pack::layouts {

using FieldValue = std::variant<double, std::string>;

/// One element of a form, ready to be written: its block and its control record.
struct Element {
    std::string name;
    /// Empty for an element that lies directly on the form.
    std::string father;
    Location where;
    cc::BlockValues block;
    cc::ControlType type = cc::ControlType::None;
    std::vector<FieldValue> fields;
};

struct Form {
    std::string name;
    Location where;
    std::vector<Element> elements;
};

/// A block with no rectangle, no animations and no alignment.
cc::BlockValues emptyBlock();

/// `animationFiles` are the names that the blocks' animation file numbers stand for.
std::string writeFormFile(const std::vector<Form>& forms, const std::vector<std::string>& animationFiles);
std::string writeControlFile(const std::vector<Form>& forms);

}  // namespace pack::layouts
