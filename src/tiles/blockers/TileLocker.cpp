/*
 * Plays the chain's appearance and its end, and loops its stand animation in between.
 */
#include "tiles/blockers/TileLocker.h"

void TileLocker::initialize() {
    spineFiles_[State::Normal] = "chain";
}

TileSprite::Step TileLocker::playStep(Animation& step) {
    switch (step.state) {
        case State::Show: return playOnce("show_01");
        case State::Broken: return playOnce("dead_01");
        default: return Step::Over;
    }
}

void TileLocker::standAnimation() {
    // Once broken, the chain must not be shown standing again.
    if (currentState_ != State::Broken) playLoop("stand_01");
}
