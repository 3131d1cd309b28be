/*
 * Switches between forms as the member check boxes change. A tap arrives through onMemberChecked()
 * and a call from code through setCurrentLayer(); both first bring the check boxes into line, then
 * put the old layer away and bring the new one out. Built layers are kept in a map by member
 * index.
 */
#include "component/ui/controls/UIMultiLayerCheckBoxGroup.h"

#include <algorithm>

#include "component/ui/UIManager.h"
#include "component/ui/controls/UICheckBox.h"
#include "component/ui/layout/ControlFields.h"

namespace cc {

UIMultiLayerCheckBoxGroup::UIMultiLayerCheckBoxGroup(const std::string& formName, const std::string& elementName,
                                                     const UISourceControlData& data)
    : CreateT(formName, elementName, data),
      discardsLayers_(ControlFields<ControlType::MultiLayerCheckBoxGroup>(data).flag("discard_layers")) {}

void UIMultiLayerCheckBoxGroup::setCurrentLayer(int index) {
    const int count = static_cast<int>(getMemberNames().size());
    if (index < 0 || index >= count) return;
    // Comes before the test for an unchanged index because a layer can be chosen before the
    // members are collected. getMember() is null then, and onMembersCollected() calls again with
    // the same index to set the check boxes. Notify::No keeps that from coming back here through
    // the listeners.
    for (int i = 0; i < count; ++i) {
        UICheckBox* member = getMember(i);
        if (member && member->isChecked() != (i == index)) member->setCheckedForce(i == index, UICheckBox::Notify::No);
    }
    if (index == current_) return;
    putAwayCurrentLayer();
    current_ = index;
    bringOutCurrentLayer();
}

void UIMultiLayerCheckBoxGroup::setCurrentLayerByCheckBoxName(const std::string& name) {
    // An unknown name gives the list's size, such as 3 for three members, which setCurrentLayer()
    // rejects as out of range.
    setCurrentLayer(static_cast<int>(std::ranges::find(getMemberNames(), name) - getMemberNames().begin()));
}

UIBase* UIMultiLayerCheckBoxGroup::getCurrentLayer() const {
    const auto found = layers_.find(current_);
    return found == layers_.end() ? nullptr : found->second.get();
}

void UIMultiLayerCheckBoxGroup::putAwayCurrentLayer() {
    UIBase* layer = getCurrentLayer();
    if (!layer) return;
    if (discardsLayers_) {
        layer->removeFromParent();
        layers_.erase(current_);
        return;
    }
    layer->runOutAction();
    // Or it would come back when the form around the group runs its enter action.
    UIManager::instance().registerSkipEnterActionElement(layer->getFormName(), layer->getElementName());
}

void UIMultiLayerCheckBoxGroup::bringOutCurrentLayer() {
    const std::string& name = getMemberNames()[current_];
    if (UIBase* layer = getCurrentLayer()) {
        UIManager::instance().unRegisterSkipEnterActionElement(name, name);
        layer->runEnterAction();
    } else if (UIBase* built = UIManager::instance().createFormByName(name, false)) {
        // If the form can't be built, nothing is stored and getCurrentLayer() stays null; choosing
        // another tab and then this one tries again.
        layers_[current_] = built;
        addElement(built);
    }
}

void UIMultiLayerCheckBoxGroup::onExit() {
    // The skip marks are kept by UIManager under the layers' names, so they are cleared for all
    // kept layers here.
    for (const auto& [index, layer] : layers_) {
        UIManager::instance().unRegisterSkipEnterActionElement(layer->getFormName(), layer->getElementName());
    }
    UICheckBoxGroup::onExit();
}

}  // namespace cc
