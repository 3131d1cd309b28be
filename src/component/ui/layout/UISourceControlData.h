#pragma once

/// The records that a form is built from.

#include <map>
#include <string>
#include <vector>

namespace cc {

class UIBase;

/// One element's control type and fields. Read it through ControlFields.
struct UISourceControlData {
    int controlType = -1;
    /// For each field, the index of its value in the pool of the field's kind.
    std::vector<int> values;
};

using FormControls = std::map<std::string, UISourceControlData>;

struct BlockTreeData {
    std::string name;
    std::string fatherName;
    /// In name order, which is the order in which elements are made.
    std::vector<BlockTreeData> children;
};

/// What a form creator is given. The references stay valid for as long as the layout files are loaded.
struct CustomControlCreateFuncParameters {
    /// -1 for a whole form.
    int controlType;
    const std::string& formName;
    const std::string& elementName;
    const FormControls& controls;
    UIBase* parent;
    const BlockTreeData& blockTree;
};

}  // namespace cc
