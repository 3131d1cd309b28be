/*
 * Creates a control by name and falls back to an empty one, so that callers always get a reference
 * to work with.
 */
#include "widgets/LayoutPart.h"

#include "component/ui/UIManager.h"

cc::UIBase& addLayoutPart(engine::Node& parent, const std::string& layout, const std::string& control) {
    cc::UIBase* part = cc::UIManager::instance().createUIControlByName(layout, control);
    if (!part) part = cc::UIBase::create();
    part->setHomePosition({0, 0});
    // Lets a fade of the parent reach the part as well.
    parent.setCascadeOpacityEnabled(true);
    parent.addChild(part);
    return *part;
}
