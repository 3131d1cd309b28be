#pragma once

/// Elements that fold into a check box and unfold out of it. Each takes part from some level on, which is read from a
/// system variable; those that do fill the places that the layout gave the members, in the order of their slots.

#include "component/ui/UIBase.h"

namespace cc {

class UICheckBox;

class UIShrinkGroup : public CreateT<UIShrinkGroup, UIBase> {
public:
    UIShrinkGroup(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    /// Finds the check box and the members: a name, a level and a slot for each. If one is missing the group stays
    /// idle.
    void delayInitBy(const std::string& checkBoxName, const std::vector<std::string>& childList);

    /// `instant` hides folding members at once.
    void doChildShrinkLogic(bool expand, bool instant);
    void firstShowChild();
    /// Newcomers fly in from the layout's appear point; the others bounce to their new places.
    void showChildInUpdate(bool bounceAgain);
    /// Takes effect on the next tick.
    void removeSpecifyChildByName(const std::string& name);

    void update(float seconds) override;

private:
    struct ShrinkChildData {
        engine::RefPtr<UIBase> child;
        int level;
        int slot;
    };

    void forEachQualifying(const std::function<void(UIBase&, engine::Vec2 place)>& function) const;
    void lockCheckBox();

    static constexpr int kNoLevel = -1;

    engine::RefPtr<UICheckBox> checkBox_;
    /// In slot order.
    std::vector<ShrinkChildData> members_;
    std::vector<engine::Vec2> places_;
    engine::Vec2 appearPoint_;
    float duration_;
    int levelVariable_;
    int level_ = kNoLevel;
};

}  // namespace cc
