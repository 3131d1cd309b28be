/*
 * Follows one touch from press to click or cancellation. `beginPress` accepts it, `movePress`
 * cancels it once it slides off, and `endPress` decides whether it was a click. Each change of
 * state passes through `setPressed`, which restarts the hold timer and shows the feedback. Holding
 * and double taps depend on `update`, which the setters of their callbacks schedule.
 */
#include "component/ui/controls/UIButton.h"

#include <algorithm>

#include "component/animation/AniPlayer.h"
#include "component/ui/UIManager.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/actions/Actions.h"
#include "engine/input/Listener.h"

namespace cc {
namespace {

constexpr float kPressedScale = 0.7f;
constexpr float kFeedbackSeconds = 0.05f;
// Marks the feedback action, so that the next feedback can stop it without touching other actions.
constexpr int kFeedbackTag = 103;
constexpr int kDoubleTapTicks = 5;

}  // namespace

UIButton::UIButton(const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
    const ControlFields<ControlType::Button> fields(data);
    // A negative value in the layout falls back to play state 0.
    playState_ = static_cast<AniPlayState>(std::max(fields.integer("play"), 0));
    pressLook_ = fields.integer("press_look") > 0 ? PressLook::SecondAnimation : PressLook::Scale;
    pressAction_ = fields.integer("press");
    releaseAction_ = fields.integer("release");
    clickAction_ = fields.integer("click");

    initFromLayout(formName, elementName, data);
    initAnimation(playState_, fields.flag("localised"));
    listen(fields.flag("multi_touch") ? TouchMode::AllAtOnce : TouchMode::OneByOne);
    // Follows `listen`, which creates the listener with swallowing switched on.
    setSwallowTouches(fields.flag("swallow"));
}

void UIButton::initWith(const std::string& fileName, int action, AniPlayState state, TouchMode mode) {
    AniPlayer* player = EditorAnimation{fileName, action}.createPlayer(state);
    // The size comes first, because `showPlayer` centres the player in the touch rectangle.
    // Without a player the size stays as it was, but the button still listens.
    if (player) setContentSize(player->getCollisionBox().size());
    showPlayer(player);
    listen(mode);
}

void UIButton::initWith(int form, int block, TouchMode mode) {
    const auto value = [=](FormDataType type) { return UIManager::instance().getBlockDataByType(form, block, type); };
    const int file = value(FormDataType::MainAnimationFile);
    initWith(file < 0 ? "" : UIManager::instance().getAniFileNameByUIAniID(file),
             value(FormDataType::MainAnimationAction), AniPlayState::Loop, mode);
    // Comes last, since the other `initWith` sizes the button by the animation's collision box.
    placeAt(UIManager::instance().getBlockRect(form, block));
}

void UIButton::listen(TouchMode mode) {
    touchMode_ = mode;
    engine::TouchListener& listener = addTouchListener();
    listener.swallowsTouches = true;
    listener.onBegan = [this](engine::Touch& touch) { return beginPress(touch); };
    listener.onMoved = [this](engine::Touch& touch) { movePress(touch); };
    listener.onEnded = [this](engine::Touch& touch) { endPress(touch); };
    listener.onCancelled = [this](engine::Touch&) { cancelPress(); };
}

bool UIButton::beginPress(const engine::Touch& touch) {
    // With `AllAtOnce` any finger may press, but a second is refused while the first holds the
    // button. Otherwise only touch 0 counts.
    const bool fingerAllowed = touchMode_ == TouchMode::AllAtOnce ? !pressed_ : touch.id == 0;
    if (!fingerAllowed || UIManager::instance().isTouchBlocked() || !acceptsPressAt(touch.location)) return false;

    // Remembered for `isClick`, which gets it at the release to tell whether the button has moved
    // meanwhile.
    originWhenPressed_ = convertToWorldSpace({0, 0});
    // Ends every action on the button, not just its feedback.
    stopAllActions();
    setPressed(true);
    notify(touchEnter_);
    detectDoubleTap();
    return true;
}

void UIButton::movePress(const engine::Touch& touch) {
    // Sliding off ends the press for good: moving back doesn't resume it, and `endPress` then
    // finds nothing to do.
    if (pressed_ && !getTouchRectInWorldTransform().contains(touch.location)) cancelPress();
}

void UIButton::endPress(const engine::Touch& touch) {
    if (!pressed_) return;
    if (!isClick(touch.location, originWhenPressed_)) return cancelPress();

    // The button is released before any callback runs, so a handler sees it as no longer pressed.
    setPressed(false);
    // If touches were blocked during the press, it ends without a click, and without a cancel
    // callback.
    if (UIManager::instance().isTouchBlocked()) return;
    notify(touchEnd_);
    runDataAction(clickAction_);
    UIManager::instance().blockTouchesFor(0);
}

void UIButton::cancelPress() {
    if (!pressed_) return;
    setPressed(false);
    notify(touchCancel_);
}

void UIButton::detectDoubleTap() {
    // Counts ticks between the starts of two presses: presses at ticks 10 and 14 make a double
    // tap, at 10 and 15 they don't. Clearing the tick keeps a third quick press from pairing with
    // the second.
    if (touchDouble_ && lastPressTick_ && ticks_ - *lastPressTick_ < kDoubleTapTicks) {
        lastPressTick_.reset();
        notify(touchDouble_);
    } else {
        lastPressTick_ = ticks_;
    }
}

void UIButton::setPressed(bool pressed) {
    pressed_ = pressed;
    heldSeconds_ = 0;
    holdReported_ = false;
    if (pressed) {
        showFeedback(pressAction_, EditorAniID::Second, kPressedScale);
    } else {
        showFeedback(releaseAction_, EditorAniID::Main, 1);
    }
}

void UIButton::showFeedback(int actionId, EditorAniID animation, float scale) {
    // A quick release can come while the press feedback still runs; stopping it keeps the two from
    // competing for the scale.
    stopActionByTag(kFeedbackTag);
    // An action given by the layout takes precedence over the press look.
    if (actionId != kNoAction) {
        runDataAction(actionId, kFeedbackTag);
    } else if (pressLook_ == PressLook::SecondAnimation) {
        setAnimationIDByEditorAniID(animation, playState_);
    } else {
        runAction(engine::act::scaleTo(kFeedbackSeconds, scale))->setTag(kFeedbackTag);
    }
}

void UIButton::setTouchingCallback(TouchCallback callback) {
    UIBase::setTouchingCallback(std::move(callback));
    // The callback is fed by `update`, so the button must be ticked from now on.
    scheduleUpdate();
}

void UIButton::setTouchDoubleCallback(TouchCallback callback) {
    UIBase::setTouchDoubleCallback(std::move(callback));
    scheduleUpdate();
}

void UIButton::setTouchAndHoldCallback(TouchCallback callback, float seconds) {
    UIBase::setTouchAndHoldCallback(std::move(callback), seconds);
    scheduleUpdate();
}

void UIButton::update(float seconds) {
    // Counted even when the button is up, because the double tap measures time across the gap
    // between presses.
    ++ticks_;
    if (!pressed_) return;
    notify(touching_);
    heldSeconds_ += seconds;
    // Reports once per press: with a hold time of 0.5 and ticks of 0.2 seconds it fires at the
    // third tick, and `holdReported_` then silences it until `setPressed` clears it.
    if (heldSeconds_ >= holdSeconds_ && !std::exchange(holdReported_, true)) notify(touchAndHold_);
}

// Resets the press without calling the cancel callback.
void UIButton::onExit() {
    // Outside the scene we would never hear that the touch has ended.
    if (pressed_) setPressed(false);
    UIAniBox::onExit();
}

}  // namespace cc
