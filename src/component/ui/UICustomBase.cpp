#include "component/ui/UICustomBase.h"

#include "component/ui/UIManager.h"

namespace cc {

void UICustomBase::initWith(CustomControlCreateFuncParameters&& parameters) {
    UIManager& manager = UIManager::instance();
    setUIElementName(parameters.formName, "");

    UIBase* root = this;
    const auto record = parameters.controls.find(parameters.elementName);
    if (parameters.controlType >= 0 && record != parameters.controls.end()) {
        root = manager.createUIControlBySourceControlType(parameters.controlType, parameters.formName,
                                                          parameters.elementName, record->second);
        addElement(root);
    }
    if (root) manager.createElements(parameters.blockTree, parameters.controls, *root);
    if (parameters.parent) parameters.parent->addElement(this);
}

void UICustomBase::removePopUp() {
    UIManager::instance().removePopUpFormByName(getFormName());
}

}  // namespace cc
