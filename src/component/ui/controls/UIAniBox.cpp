/*
 * Holds at most one player and one backdrop, both centred on the touch rectangle. Layout
 * animations reach the player through `EditorAnimation`, and `showPlayer` is the one place where a
 * player is put in or exchanged. Later changes of animation reset the existing player and make a
 * new one only if there is none.
 */
#include "component/ui/controls/UIAniBox.h"

#include "component/animation/AniPlayer.h"
#include "component/ui/controls/Backdrop.h"
#include "component/ui/labels/MultiLanguageManager.h"
#include "component/ui/layout/ControlFields.h"

namespace cc {

UIAniBox::UIAniBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data) {
    const ControlFields<ControlType::AniBox> fields(data);
    // Must come before the rest: the animation is looked up by form and element name, and the
    // backdrop is placed by the box's rectangle and size.
    initFromLayout(formName, elementName, data);
    initAnimation(fields.choice<AniPlayState>("play"), fields.flag("localised"));
    backdrop_ = addBackdrop(*this, fields.colour("backdrop"), getTouchRect().centre(),
                            fields.flag("full_screen") ? kWholeScreen : getContentSize());
    catchTouches(fields.choice<TouchCatching>("touch"), fields.integer("tap_outside"));
}

void UIAniBox::initAnimation(AniPlayState state, bool localised) {
    showPlayer(EditorAnimation::of(getFormName(), getElementName(), EditorAniID::Main).createPlayer(state));
    if (!player_) return;

    // Set after `showPlayer`, which gives a first player no scale of its own; later players
    // inherit this one.
    player_->setScaleXY(layoutAnimationScale());
    if (!localised) return;
    player_->setCheckI18nFunc(
        [](const std::string& path) { return MultiLanguageManager::instance().getCurrentLanguageFontPath(path); },
        MultiLanguageManager::instance().getCurrentLanguageTag());
}

void UIAniBox::showPlayer(AniPlayer* player) {
    // Null leaves the current player in place, so a failed creation doesn't empty the box.
    if (!player) return;
    if (player_) {
        // The scale passes from the old player to the new one, so a replacement keeps the layout's
        // scale.
        player->setScaleXY(player_->getScaleXY());
        player_->removeFromParent();
    }
    player_ = player;
    player->setPosition(getTouchRect().centre());
    // A player added to a hidden box is hidden as well, as `setVisible` would have done.
    player->setVisible(isVisible());
    addChild(player);
}

void UIAniBox::reset() {
    if (player_ && player_->getPlayer()) player_->getPlayer()->reset();
}

void UIAniBox::setAnimationID(const AnimationID& id) {
    if (player_) {
        player_->resetAnimation(id);
    } else {
        showPlayer(AniPlayer::create(id));
    }
}

void UIAniBox::setAnimationID(const std::string& fileName, int action, int option, bool selfUpdate,
                              AniPlayState state) {
    // Goes through `toId` to find the class of the file; a negative option becomes sequence 0.
    AnimationID id = EditorAnimation{fileName, action, option}.toId(state);
    id.selfUpdate = selfUpdate;
    setAnimationID(id);
}

void UIAniBox::setAnimationIDByEditorAniID(EditorAniID which, AniPlayState state, std::function<void()> onEnd) {
    const EditorAnimation animation = EditorAnimation::of(getFormName(), getElementName(), which);
    // Returning here leaves the current animation running, and `onEnd` is then never called.
    if (animation.file.empty()) return;
    setAnimationID(animation.toId(state));
    if (player_) player_->setPlayOverFunction(std::move(onEnd));
}

AnimationID UIAniBox::getAnimationIdByEditorAniId(EditorAniID which) const {
    return EditorAnimation::of(getFormName(), getElementName(), which).toId();
}

void UIAniBox::resizeAniplayerByCollisionBox(AniPlayer* player) const {
    // A null player counts as an empty box, and an empty box is left unscaled, which avoids
    // dividing by zero. Width and height scale separately: a 100 by 100 collision box in a 200 by
    // 100 element gets the scale (2, 1).
    const engine::Size box = player ? player->getCollisionBox().size() : engine::Size{};
    if (box.width > 0 && box.height > 0) player->setScaleXY(getContentSize().toVec2() / box.toVec2());
}

void UIAniBox::setVisible(bool visible) {
    UIBase::setVisible(visible);
    // The animation rests while its player is hidden, so that it is seen from its start.
    if (player_) player_->setVisible(visible);
}

void UIAniBox::setAnchorType(UIAnchorType type) {
    moveOriginTo(type);
    // Moving the origin shifts the touch rectangle in the box's own coordinates, so both children
    // have to be centred again.
    if (player_) player_->setPosition(getTouchRect().centre());
    if (backdrop_) backdrop_->setPosition(getTouchRect().centre());
}

engine::ProgramState* UIAniBox::getBaseGLProgramState() {
    return player_ && player_->getPlayer() ? player_->getPlayer()->getBaseGLProgramState() : nullptr;
}

}  // namespace cc
