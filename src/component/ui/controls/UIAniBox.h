#pragma once

/// The general-purpose element: a holder that may show an animation, lay a colour behind itself or over the whole
/// screen, and catch touches. One that catches them catches all, wherever they land: that is what makes a pop-up modal.

#include "component/ui/UIBase.h"
#include "component/ui/controls/EditorAnimation.h"

namespace cc {

class UIAniBox : public CreateT<UIAniBox, UIBase> {
public:
    using EditorAniID = cc::EditorAniID;

    UIAniBox() = default;
    UIAniBox(const std::string& formName, const std::string& elementName, const UISourceControlData& data);

    /// Null if the box shows no animation.
    AniPlayer* getAniPlayer() const { return player_; }
    /// Starts the animation again.
    void reset();

    void setAnimationID(const AnimationID& id);
    void setAnimationID(const std::string& fileName, int action, int option = 0, bool selfUpdate = true,
                        AniPlayState state = AniPlayState::Loop);
    /// Does nothing if the layout gives no such animation.
    void setAnimationIDByEditorAniID(EditorAniID which, AniPlayState state, std::function<void()> onEnd = {});
    AnimationID getAnimationIdByEditorAniId(EditorAniID which) const;
    /// Scales a player so that its collision box has this box's size.
    void resizeAniplayerByCollisionBox(AniPlayer* player) const;

    void setVisible(bool visible) override;
    void setAnchorType(UIAnchorType type) override;
    engine::ProgramState* getBaseGLProgramState() override;

protected:
    /// Shows the layout's main animation, at the layout's scale.
    void initAnimation(AniPlayState state, bool localised);
    /// Replaces the player.
    void showPlayer(AniPlayer* player);

private:
    engine::RefPtr<AniPlayer> player_;
    engine::RefPtr<engine::Node> backdrop_;
};

}  // namespace cc
