/*
 * Searches the running scene for copies of a layout's controls and reads their labels, for tests
 * that cannot name them through a form.
 */
#include "journeys/ShopJourney.h"

#include "component/ui/labels/UILabelBase.h"
#include "engine/scene/Director.h"

std::vector<cc::UIBase*> ShopJourney::copiesOf(const std::string& layout, const std::string& control) {
    std::vector<cc::UIBase*> found;
    const std::function<void(engine::Node&)> search = [&](engine::Node& node) {
        // A hidden node hides its children too, so its whole branch is left out.
        if (!node.isVisible()) return;
        auto* element = dynamic_cast<cc::UIBase*>(&node);
        if (element && element->getFormName() == layout && element->getElementName() == control)
            found.push_back(element);
        for (engine::Node* child : node.getChildren()) search(*child);
    };
    search(*engine::Director::instance().getRunningScene());
    return found;
}

std::string ShopJourney::textOf(cc::UIBase& copy, const std::string& label) {
    const auto* found = copy.find<cc::UILabelBase>(label);
    return found ? found->getString() : "no such label";
}
