#pragma once

/// A button that fires as it is pressed, and then cools down while a picture sweeps off it. It reports to
/// ControlManager, and shows its second animation, if it has one, while it is held.

#include "component/ui/controls/UIAniBox.h"

namespace engine {
class ProgressTimer;
}

namespace cc {

class UISkillButton : public CreateT<UISkillButton, UIAniBox> {
public:
    UISkillButton(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    bool isCoolingDown() const;

    void onExit() override;

private:
    void startCoolDown();
    void setHeld(bool held);

    int id_;
    float coolDownSeconds_;
    engine::RefPtr<engine::ProgressTimer> sweep_;
    bool held_ = false;
};

}  // namespace cc
