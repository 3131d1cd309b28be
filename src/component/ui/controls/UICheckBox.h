#pragma once

/// A switch. Its main animation shows it unchecked and its second one checked; a third, if any, always shows.
/// While the layout's check or uncheck action runs, it takes no touch and no change.

#include <array>

#include "component/ui/UIBase.h"
#include "component/ui/controls/EditorAnimation.h"

namespace cc {

class UICheckBox : public CreateT<UICheckBox, UIBase> {
public:
    enum class Notify { No, Yes };
    enum class Visual { Unchecked = 0, Checked = 1, Always = 2 };

    UICheckBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    bool isChecked() const { return checked_; }
    void setChecked(bool checked, Notify notify = Notify::No);
    void setCheckedWithoutChangeCallFunc(bool checked) { setChecked(checked, Notify::No); }
    /// As if the player had done it.
    void setSelect(bool checked) { setChecked(checked, Notify::Yes); }
    /// Cuts a running check or uncheck action short.
    void setCheckedForce(bool checked, Notify notify = Notify::Yes);

    /// In radio mode a tap only ever checks.
    void setRadioMode(bool radio) { radio_ = radio; }
    void setAnimationID(const AnimationID& id, Visual visual);

    /// Is given the check box, after every change that notifies.
    Delegate<void, UIBase*> changeDelegate;

private:
    void listen();
    void onClick();
    void setVisual(Visual visual, AniPlayer* player);
    void refreshVisuals();
    bool isChanging() const;

    std::array<engine::RefPtr<AniPlayer>, 3> visuals_;
    int checkAction_ = kNoAction;
    int uncheckAction_ = kNoAction;
    bool overlaysChecked_ = false;
    bool radio_ = false;
    bool checked_ = false;
    engine::Vec2 originWhenPressed_{0, 0};
};

}  // namespace cc
