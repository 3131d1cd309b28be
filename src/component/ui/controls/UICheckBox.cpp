/*
 * Keeps a checked state, up to three players that depict it, and an action that runs on each
 * change. A click goes from the listener to `onClick`, which asks for the opposite state through
 * `setSelect`. `setChecked` stores a state, updates the pictures, tells the delegate and starts
 * the action. While that action runs, new presses and ordinary changes are refused.
 */
#include "component/ui/controls/UICheckBox.h"

#include "component/animation/AniPlayer.h"
#include "component/ui/layout/ControlFields.h"
#include "engine/input/Listener.h"

namespace cc {
namespace {

// The running action with this tag is itself the record that a change is in progress; there is no
// separate flag.
constexpr int kChangeActionTag = 104;

}  // namespace

UICheckBox::UICheckBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
    const ControlFields<ControlType::CheckBox> fields(data);
    // Assigned directly, so the initial state neither calls the delegate nor starts an action. It
    // must be set before the visuals, since `setVisual` shows them according to it.
    checked_ = fields.flag("checked");
    checkAction_ = fields.integer("check");
    uncheckAction_ = fields.integer("uncheck");
    overlaysChecked_ = fields.flag("overlay");

    initFromLayout(formName, elementName, data);
    setEnableUserTouch(fields.flag("enabled"));
    setVisual(Visual::Unchecked, EditorAnimation::of(formName, elementName, EditorAniID::Main).createPlayer());
    setVisual(Visual::Checked, EditorAnimation::of(formName, elementName, EditorAniID::Second).createPlayer());
    setVisual(Visual::Always, EditorAnimation::of(formName, elementName, EditorAniID::Third).createPlayer());
    listen();
}

void UICheckBox::listen() {
    engine::TouchListener& listener = addTouchListener();
    listener.swallowsTouches = true;
    listener.onBegan = [this](engine::Touch& touch) {
        // Only the first finger counts, and none while a change is still being played.
        if (touch.id != 0 || isChanging() || !acceptsPressAt(touch.location)) return false;
        originWhenPressed_ = convertToWorldSpace({0, 0});
        notify(touchEnter_);
        return true;
    };
    listener.onEnded = [this](engine::Touch& touch) {
        if (isClick(touch.location, originWhenPressed_)) return onClick();
        notify(touchCancel_);
    };
    listener.onCancelled = [this](engine::Touch&) { notify(touchCancel_); };
}

void UICheckBox::onClick() {
    // The callback runs before the click changes the state, so it still sees the old one.
    notify(touchEnd_);
    // A radio box that is checked stays so when clicked; only code can uncheck it.
    if (!radio_ || !checked_) setSelect(!checked_);
}

void UICheckBox::setChecked(bool checked, Notify notify) {
    // The request is dropped, not queued; `setCheckedForce` is the way past this.
    if (isChanging()) return;
    checked_ = checked;
    // The pictures are updated before the delegate is called, so a handler finds them matching the
    // new state.
    refreshVisuals();
    if (notify == Notify::Yes) changeDelegate(this);
    // A handler may have changed the state again, and has then started the action for that.
    if (!isChanging()) runDataAction(checked_ ? checkAction_ : uncheckAction_, kChangeActionTag);
}

void UICheckBox::setCheckedForce(bool checked, Notify notify) {
    // With its action stopped the box no longer counts as changing, which lets `setChecked`
    // through.
    stopActionByTag(kChangeActionTag);
    setChecked(checked, notify);
}

bool UICheckBox::isChanging() const {
    return getActionByTag(kChangeActionTag) != nullptr;
}

void UICheckBox::setAnimationID(const AnimationID& id, Visual visual) {
    setVisual(visual, AniPlayer::create(id));
}

void UICheckBox::setVisual(Visual visual, AniPlayer* player) {
    // Null keeps the picture already in the slot, so a layout may leave any of the three out.
    if (!player) return;
    engine::RefPtr<AniPlayer>& slot = visuals_[static_cast<int>(visual)];
    if (slot) slot->removeFromParent();
    slot = player;
    player->setPosition(getTouchRect().centre());
    player->setScaleXY(layoutAnimationScale());
    // The unchecked picture lies lowest, so that with `overlaysChecked_` the checked one is drawn
    // over it.
    addChild(player, visual == Visual::Unchecked ? 0 : 1);
    refreshVisuals();
}

void UICheckBox::refreshVisuals() {
    const auto show = [this](Visual visual, bool visible) {
        if (AniPlayer* player = visuals_[static_cast<int>(visual)]) player->setVisible(visible);
    };
    // When checked, an overlaying box shows both pictures and any other only the checked one.
    // `Visual::Always` is left alone here and so isn't affected by the state.
    show(Visual::Unchecked, !checked_ || overlaysChecked_);
    show(Visual::Checked, checked_);
}

}  // namespace cc
