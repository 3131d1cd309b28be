/*
 * Chooses the player class for an animation by asking the cache what kind of file the name stands
 * for, and holds the few parts that both kinds share.
 */
#include "component/animation/BaseAniPlayer.h"

#include "component/animation/ClipAniPlayer.h"
#include "component/animation/SpineAniPlayer.h"
#include "component/cache/AnimationCache.h"
#include "engine/base/MissingAssets.h"

namespace cc {

BaseAniPlayer* BaseAniPlayer::create(const AnimationID& id) {
    return create(animationFileOf(id.classId), id);
}

BaseAniPlayer* BaseAniPlayer::create(const std::string& fileName, const AnimationID& id) {
    switch (AnimationCache::instance().typeOf(fileName)) {
        case AniPlayerType::Clip: return ClipAniPlayer::create(fileName, id);
        case AniPlayerType::Skeletal: return SpineAniPlayer::create(fileName, id);
        case AniPlayerType::None: break;
    }
    // An empty name also gives null, but is not reported as a missing asset.
    if (!fileName.empty()) engine::MissingAssets::instance().report(fileName, "no such animation file");
    return nullptr;
}

AniPlayerType BaseAniPlayer::getPlayerType(const AnimationID& id) {
    return AnimationCache::instance().typeOf(animationFileOf(id.classId));
}

BaseAniPlayer::BaseAniPlayer() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void BaseAniPlayer::callPlayOverFunction() {
    // Runs a copy, because the callback may set another play-over function and so destroy the
    // stored one while it is still running.
    if (const auto function = playOverFunction_) function();
}

}  // namespace cc
