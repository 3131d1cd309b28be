/*
 * Wraps one inner player and forwards calls to it, doing nothing while there is none. A reset
 * keeps the inner player if the new animation is of the same kind, and otherwise swaps in a new
 * one.
 */
#include "component/animation/AniPlayer.h"

#include "engine/base/Post.h"

namespace cc {

AniPlayer* AniPlayer::create(const AnimationID& id) {
    return create(BaseAniPlayer::create(id));
}

AniPlayer* AniPlayer::create(const std::string& fileName, const AnimationID& id) {
    return create(BaseAniPlayer::create(fileName, id));
}

AniPlayer* AniPlayer::create(BaseAniPlayer* player) {
    return player ? engine::make<AniPlayer>(player) : nullptr;
}

AniPlayer::AniPlayer(BaseAniPlayer* player) : player_(player) {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    addChild(player);
}

// Settings of the inner player carry over only as far as its own clone copies them.
AniPlayer* AniPlayer::clone() const {
    AniPlayer* copy = player_ ? create(player_->clone()) : nullptr;
    if (!copy) return nullptr;
    copy->setScaleXY(getScaleXY());
    copy->setRotation(getRotation());
    return copy;
}

void AniPlayer::resetAnimation(const AnimationID& id) {
    if (player_ && player_->getPlayerType() == BaseAniPlayer::getPlayerType(id)) return player_->resetAnimation(id);
    // The old player stays a child until the next tick, because this may be running inside one of
    // its callbacks. Its replacement starts without the callbacks, blend and image mapping that
    // were set on the old one.
    if (player_) retire(*player_);
    player_ = BaseAniPlayer::create(id);
    addChild(player_);
}

void AniPlayer::setPlayState(AniPlayState state, bool restart) {
    if (player_) player_->setPlayState(state, restart);
}

void AniPlayer::setPlayOverFunction(BaseAniPlayer::PlayOverFunction function) {
    if (player_) player_->setPlayOverFunction(std::move(function));
}

void AniPlayer::setEventNameListener(BaseAniPlayer::EventNameListener listener) {
    if (player_) player_->setEventNameListener(std::move(listener));
}

void AniPlayer::setCustomBlendFunc(const engine::BlendFunc& blend) {
    if (player_) player_->setCustomBlendFunc(blend);
}

void AniPlayer::setCheckI18nFunc(BaseAniPlayer::ImageMapping mapping, const std::string& skin) {
    if (player_) player_->setI18nFunc(std::move(mapping), skin);
}

void AniPlayer::update(float seconds) {
    if (player_) player_->update(seconds);
}

void retire(engine::Node& node) {
    node.setVisible(false);
    // The guard ties the posted call to the node's life, as the lambda holds only a reference to
    // it.
    engine::post(node.liveness().guard([&node] { node.removeFromParent(); }));
}

}  // namespace cc
