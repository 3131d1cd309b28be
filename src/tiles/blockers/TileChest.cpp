/*
 * Plays a crate's loss of a level on two tracks, under a burst of splinters, or waits and redraws
 * the picture when there is no skeleton.
 */
#include "tiles/blockers/TileChest.h"

#include <fmt/format.h>

#include "component/animation/Spine.h"
#include "tiles/TileTimes.h"

namespace {

constexpr int kStandTrack = 1;
constexpr int kSplintersZOrder = 1;

}  // namespace

void TileChest::initialize() {
    setLayers(tiles::kChests, "box");
    particles_[State::Broken] = "hd_chest_dead";
}

void TileChest::standAnimation() {
    if (getLevel() > 0) {
        playLoop(animationName("stand", getLevel()), kStandTrack);
    } else if (spine_) {
        // No level is left to stand, and the loop begun for the last one would otherwise go on.
        spine_->clearTrack(kStandTrack);
    }
}

std::string TileChest::animationName(std::string_view motion, int level) const {
    return fmt::format("box_{:02}_{}", level, motion);
}

TileSprite::Step TileChest::playLoss() {
    addParticle(State::Broken, this, kSplintersZOrder);
    // The kind has already dropped, so this starts what is left: from level 3, "box_02_stand"
    // loops while "box_03_dead" plays.
    standAnimation();
    return LayeredTile::playLoss();
}

TileSprite::Step TileChest::redraw() {
    addParticle(State::Broken, this, kSplintersZOrder);
    return delayPlayAnimation(kPlainHitSeconds, [this] { initSprite(); });
}
