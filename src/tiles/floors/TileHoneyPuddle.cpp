/*
 * Plays the honey's appearance and its end, from the "_part" animations of the skeleton that the
 * jar uses too.
 */
#include "tiles/floors/TileHoneyPuddle.h"

#include "tiles/TileTimes.h"

void TileHoneyPuddle::initialize() {
    spineFiles_[State::Normal] = "sputter";
}

TileSprite::Step TileHoneyPuddle::playStep(Animation& step) {
    switch (step.state) {
        case State::Show: return playOnce("show_part");
        case State::Broken: return spine_ ? playOnce("dead_part") : delayPlayAnimation(kPlainHitSeconds);
        default: return Step::Over;
    }
}

void TileHoneyPuddle::standAnimation() {
    // Honey that is broken must not loop again after its end.
    if (currentState_ != State::Broken) playLoop("stand_part");
}
