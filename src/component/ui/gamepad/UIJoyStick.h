#pragma once

/// A thumb stick, which follows any finger that comes down on it and reports to ControlManager.

#include "component/ui/UIBase.h"

namespace cc {

class UIJoyStick : public CreateT<UIJoyStick, UIBase> {
public:
    UIJoyStick(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    void onExit() override;

protected:
    /// What to report for a finger at this offset from the middle, in radii, at most 1 long.
    virtual engine::Vec2 directionFor(engine::Vec2 offset) const { return offset; }

private:
    void follow(engine::Vec2 world);
    void letGo();

    int id_;
    engine::RefPtr<engine::Node> thumb_;
    bool held_ = false;
};

/// A direction pad: a stick that only knows up, down, left and right.
class UIJoyStickWithFourButton : public CreateT<UIJoyStickWithFourButton, UIJoyStick> {
public:
    using CreateT::CreateT;

protected:
    engine::Vec2 directionFor(engine::Vec2 offset) const override;
};

}  // namespace cc
