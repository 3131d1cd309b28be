/*
 * Plays the colour step of a crystal: a flash, and under it the stand loop of the new colour.
 */
#include "tiles/blockers/TileCrystal.h"

#include <fmt/format.h>

namespace {

constexpr auto kSkeleton = "discolor";
constexpr auto kFlash = "changecolor";
constexpr int kFlashTrack = 1;

}  // namespace

void TileCrystal::initialize() {
    spineFiles_[State::Normal] = kSkeleton;
}

TileSprite::Step TileCrystal::playStep(Animation& step) {
    if (step.state != State::Color || !spine_) return Step::Over;
    if (step.color == getColour()) {
        // The colour stays, so only the flash is shown, as a separate effect. Its continuation
        // ends the step, hence Playing.
        playAnimationEffect(kSkeleton, kFlash, continuation());
        return Step::Playing;
    }
    property_.level = static_cast<int>(step.color);
    // The new loop starts first and the flash runs on a track of its own, so neither replaces the
    // other.
    standAnimation();
    return playOnce(kFlash, {}, kFlashTrack);
}

void TileCrystal::standAnimation() {
    playLoop(fmt::format("item{:02}_stand", property_.level));
}
