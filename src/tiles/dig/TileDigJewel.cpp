/*
 * Shows a jewel whose skin follows its level, and plays a hit or its release when the level
 * changes.
 */
#include "tiles/dig/TileDigJewel.h"

#include "component/animation/Spine.h"

TileDigJewel::TileDigJewel(int level) : level_(level), spine_(cc::Spine::create("mineral")) {
    setCascadeOpacityEnabled(true);
    if (!spine_) return;
    addChild(spine_);
    showLevel();
    spine_->setAnimation(0, "stand", true);
}

void TileDigJewel::changeLevel(int level, const std::function<void()>& done) {
    level_ = level;
    if (level == 0) return playCloudDisappearAnimation(done);
    if (!spine_) return;
    // The skin is named after level_, which must be set by now. Level 0 has returned above, so the
    // last skin stays on during the end.
    showLevel();
    spine_->setAnimation(0, "hit", false);
    // Queued behind the hit, so the loop takes over when the hit is done.
    spine_->addAnimation(0, "stand", true);
}

void TileDigJewel::showLevel() {
    spine_->setSkin("level" + std::to_string(level_));
}

void TileDigJewel::playCloudDisappearAnimation(const std::function<void()>& done) {
    cc::TrackEntry* ending = spine_ ? spine_->setAnimation(0, "dead", false) : nullptr;
    if (!done) return;
    // There is no ending to wait for, so the caller is told at once instead of never.
    if (!ending) return done();
    // The listener outlives this call, so it holds a copy of the callback, not the reference.
    spine_->setTrackCompleteListener(ending, [done](cc::TrackEntry*) { done(); });
}
