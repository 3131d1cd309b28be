/*
 * Asks the form's layout for the name first, then searches the node names depth first, beginning
 * with the form itself.
 */
#include "component/ui/FindControl.h"

#include "component/ui/UIBase.h"

namespace cc {
namespace {

UIBase* findByNodeName(engine::Node& node, const std::string& name) {
    // A node of that name which is no UIBase does not end the search.
    if (auto* control = node.getName() == name ? dynamic_cast<UIBase*>(&node) : nullptr) return control;
    for (engine::Node* child : node.getChildren()) {
        if (UIBase* found = findByNodeName(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

UIBase* findControl(UIBase& form, const std::string& name) {
    if (name.empty()) return nullptr;
    UIBase* element = form.find(name);
    return element ? element : findByNodeName(form, name);
}

}  // namespace cc
