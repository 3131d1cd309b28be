/*
 * Lets a broken step last a fixed time without changing the tile.
 */
#include "tiles/blockers/TileChameleon.h"

#include "tiles/TileTimes.h"

TileSprite::Step TileChameleon::playStep(Animation& step) {
    return step.state == State::Broken ? delayPlayAnimation(kPlainHitSeconds) : Step::Over;
}
