/*
 * A press marks the button as held, starts the cool-down and notifies, all within onBegan; end and
 * cancel only release and notify. The cool-down has no field of its own: it lasts as long as the
 * tagged action that startCoolDown() runs, and that same action drives the sweep. setHeld() keeps
 * held_, ControlManager and the animation in step.
 */
#include "component/ui/gamepad/UISkillButton.h"

#include "component/ui/gamepad/ControlManager.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/actions/Actions.h"
#include "engine/input/Listener.h"
#include "engine/nodes/ProgressTimer.h"

namespace cc {
namespace {

constexpr int kCoolDownTag = 105;

}  // namespace

UISkillButton::UISkillButton(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& data)
    : sweep_(engine::make<engine::ProgressTimer>()) {
    const ControlFields<ControlType::SkillButton> fields(data);
    id_ = fields.integer("id");
    coolDownSeconds_ = fields.decimal("cool_down");
    initFromLayout(formName, elementName, data);
    initAnimation(AniPlayState::Loop, false);

    if (const std::string picture = fields.name("sweep"); !picture.empty()) sweep_->setPicture(picture);
    sweep_->setReverseDirection(true);
    sweep_->setPosition(getTouchRect().centre());
    addChild(sweep_, 1);

    engine::TouchListener& listener = addTouchListener();
    listener.swallowsTouches = true;
    listener.onBegan = [this](engine::Touch& touch) {
        if (held_ || isCoolingDown() || !acceptsPressAt(touch.location)) return false;
        setHeld(true);
        // The time runs from the press, so with a cool-down of 2 seconds a button held for 3 is
        // ready again as soon as it is let go.
        startCoolDown();
        notify(touchEnter_);
        return true;
    };
    listener.onEnded = [this](engine::Touch&) {
        setHeld(false);
        notify(touchEnd_);
    };
    listener.onCancelled = [this](engine::Touch&) {
        setHeld(false);
        notify(touchCancel_);
    };
}

bool UISkillButton::isCoolingDown() const {
    return getActionByTag(kCoolDownTag) != nullptr;
}

void UISkillButton::startCoolDown() {
    // At a progress of 0.25 the sweep still covers 75 percent.
    const auto sweep = [this](float progress) { sweep_->setPercentage((1 - progress) * 100); };
    runAction(engine::act::tween(coolDownSeconds_, sweep))->setTag(kCoolDownTag);
}

void UISkillButton::setHeld(bool held) {
    held_ = held;
    ControlManager::instance().setState(id_, {.pressed = held});
    setAnimationIDByEditorAniID(held ? EditorAniID::Second : EditorAniID::Main, AniPlayState::Loop);
}

void UISkillButton::onExit() {
    // Clears the pressed state that games poll, but sends no touch notification.
    if (held_) setHeld(false);
    UIAniBox::onExit();
}

}  // namespace cc
