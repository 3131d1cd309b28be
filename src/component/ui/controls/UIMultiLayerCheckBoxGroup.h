#pragma once

/// Tabs: each member check box has the name of a form, which shows as a layer of the group while it is checked.
/// A layer is built when first chosen. Afterwards it leaves by its out action and comes back by its enter action,
/// unless the layout says to discard layers.

#include <map>

#include "component/ui/controls/UICheckBoxGroup.h"

namespace cc {

class UIMultiLayerCheckBoxGroup : public CreateT<UIMultiLayerCheckBoxGroup, UICheckBoxGroup> {
public:
    UIMultiLayerCheckBoxGroup(const std::string& formName, const std::string& elementName,
                              const UISourceControlData& data);

    void setCurrentLayer(int index);
    void setCurrentLayerByCheckBoxName(const std::string& name);
    /// Null while no member is checked.
    UIBase* getCurrentLayer() const;

    void onExit() override;

protected:
    void onMembersCollected() override { setCurrentLayer(current_ < 0 ? getCheckedIndex() : current_); }
    void onMemberChecked(int index) override { setCurrentLayer(index); }

private:
    void putAwayCurrentLayer();
    void bringOutCurrentLayer();

    bool discardsLayers_;
    std::map<int, engine::RefPtr<UIBase>> layers_;
    int current_ = -1;
};

}  // namespace cc
