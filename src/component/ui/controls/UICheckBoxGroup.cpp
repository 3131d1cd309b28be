/*
 * Looks up the check boxes named in the layout in a posted call, puts them in radio mode and
 * listens to their change delegates. A member that reports itself checked goes to
 * onMemberChecked(), which unchecks the rest unless a subclass overrides it.
 */
#include "component/ui/controls/UICheckBoxGroup.h"

#include "component/ui/controls/UICheckBox.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/base/Post.h"

namespace cc {

UICheckBoxGroup::UICheckBoxGroup(const std::string& formName, const std::string& elementName,
                                 const UISourceControlData& data)
    : memberNames_(ControlFields<ControlType::CheckBoxGroup>(data).list("members")) {
    initFromLayout(formName, elementName, data);
    initAnimation(AniPlayState::Loop, false);
    // The members are made after the group.
    engine::post(liveness().guard([this] { collectMembers(); }));
}

void UICheckBoxGroup::collectMembers() {
    for (const std::string& name : memberNames_) {
        const int index = static_cast<int>(members_.size());
        // A name that finds no check box still takes a slot, as null, so indices keep matching the
        // layout's list: if the second of three is missing, the third stays at 2.
        UICheckBox* member = members_.emplace_back(find<UICheckBox>(name));
        if (!member) continue;
        member->setRadioMode(true);
        member->changeDelegate += liveness().guard([this, member, index](UIBase*) {
            if (member->isChecked()) onMemberChecked(index);
        });
    }
    onMembersCollected();
}

void UICheckBoxGroup::onMemberChecked(int index) {
    for (UICheckBox* other : members_) {
        // This notifies by default, but the listener ignores a member that is no longer checked,
        // so the calls do not go round.
        if (other && other != getMember(index) && other->isChecked()) other->setCheckedForce(false);
    }
}

UICheckBox* UICheckBoxGroup::getMember(int index) const {
    return index >= 0 && index < std::ssize(members_) ? members_[index].get() : nullptr;
}

int UICheckBoxGroup::getCheckedIndex() const {
    for (int index = 0; index < std::ssize(members_); ++index) {
        if (members_[index] && members_[index]->isChecked()) return index;
    }
    return -1;
}

}  // namespace cc
