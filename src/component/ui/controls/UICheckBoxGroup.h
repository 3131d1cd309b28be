#pragma once

/// Radio buttons: of the check boxes that the layout names as its members, at most one is checked.

#include "component/ui/controls/UIAniBox.h"

namespace cc {

class UICheckBox;

class UICheckBoxGroup : public CreateT<UICheckBoxGroup, UIAniBox> {
public:
    UICheckBoxGroup(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    /// The position of the checked member in the layout's list, or -1.
    int getCheckedIndex() const;

protected:
    /// Null until the tick after creation, and for a name that is not one of the group's check boxes.
    UICheckBox* getMember(int index) const;
    const std::vector<std::string>& getMemberNames() const { return memberNames_; }

    virtual void onMembersCollected() {}
    virtual void onMemberChecked(int index);

private:
    void collectMembers();

    std::vector<std::string> memberNames_;
    std::vector<engine::RefPtr<UICheckBox>> members_;
};

}  // namespace cc
