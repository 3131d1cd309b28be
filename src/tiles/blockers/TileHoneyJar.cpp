/*
 * Plays the jar's end from its skeleton, or only waits for a fixed time when it has none.
 */
#include "tiles/blockers/TileHoneyJar.h"

#include "tiles/TileTimes.h"

void TileHoneyJar::initialize() {
    spineFiles_[State::Normal] = "sputter";
}

TileSprite::Step TileHoneyJar::playStep(Animation& step) {
    if (step.state != State::Broken) return Step::Over;
    return spine_ ? playOnce("dead_main") : delayPlayAnimation(kPlainHitSeconds);
}

void TileHoneyJar::standAnimation() {
    // A broken jar must not go back to its loop.
    if (currentState_ != State::Broken) playLoop("stand_main");
}
