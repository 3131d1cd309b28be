#pragma once

#include <string>

#include "component/animation/BaseAniPlayer.h"

namespace cc {

/// Shows an animation of the editor data, be it a frame clip or a skeleton. It is the node that controls and effects
/// keep; the inner player, its only child, changes when an animation of the other kind is asked for.
///
///     auto* spark = AniPlayer::create("spark", {.actionId = 2, .playState = AniPlayState::Once});
class AniPlayer : public engine::Node {
public:
    /// These give null if there is no such animation file. With a file name the class id is not used.
    static AniPlayer* create(const AnimationID& id);
    static AniPlayer* create(const std::string& fileName, const AnimationID& id);
    static AniPlayer* create(BaseAniPlayer* player);

    explicit AniPlayer(BaseAniPlayer* player = nullptr);

    /// Null after a reset to an animation that does not exist. Everything below then does nothing.
    BaseAniPlayer* getPlayer() const { return player_; }
    AniPlayerType getPlayerType() const { return player_ ? player_->getPlayerType() : AniPlayerType::None; }

    /// The same animation, scale and rotation.
    AniPlayer* clone() const;
    /// Safe to call from the player's own callbacks.
    void resetAnimation(const AnimationID& id);

    void setPlayState(AniPlayState state, bool restart = true);
    void setPlayOverFunction(BaseAniPlayer::PlayOverFunction function);
    void setEventNameListener(BaseAniPlayer::EventNameListener listener);
    void setCustomBlendFunc(const engine::BlendFunc& blend);
    void setCheckI18nFunc(BaseAniPlayer::ImageMapping mapping, const std::string& skin);
    engine::Rect getCollisionBox() const { return player_ ? player_->getCollisionBox() : engine::Rect{}; }

    /// Steps a frame clip that does not update itself.
    void update(float seconds) override;

private:
    engine::RefPtr<BaseAniPlayer> player_;
};

/// Hides a node now and removes it on the next tick, so that a callback of its own can replace it.
void retire(engine::Node& node);

}  // namespace cc
