/*
 * Keeps the ball's level in its one parameter and plays the change that a step makes to it, or the
 * jump to another cell.
 */
#include "tiles/blockers/TileBlackCuteBall.h"

#include <algorithm>

#include "tiles/TileStage.h"

void TileBlackCuteBall::initialize() {
    spineFiles_[State::Normal] = "impede_02";
    // getLevel() reads the front of this list, so it must not stay empty.
    if (property_.params.empty()) property_.params = {kAwake};
}

TileSprite::Step TileBlackCuteBall::playStep(Animation& step) {
    switch (step.state) {
        case State::Recover: changeLevel(+1); return playOnce("sleep_to_stand");
        // The level has dropped before the name is chosen: 2 to 1 plays "stand_to_sleep", 1 to 0
        // plays "dead_01".
        case State::Broken: changeLevel(-1); return playOnce(getLevel() == kAsleep ? "stand_to_sleep" : "dead_01");
        case State::Active: return jumpTo(step.to);
        default: return Step::Over;
    }
}

void TileBlackCuteBall::standAnimation() {
    if (getLevel() != kGone) playLoop(getLevel() == kAsleep ? "sleep_stand" : "stand_01");
}

void TileBlackCuteBall::changeLevel(int by) {
    property_.params.front() = std::clamp(getLevel() + by, kGone, kAwake);
}

TileSprite::Step TileBlackCuteBall::jumpTo(IntCoord cell) {
    // The ball changes cells between the two halves, so the first plays in the old cell and the
    // second in the new one.
    return playOnceBefore("jump_01", [this, cell] {
        setPosition(TileStage::getGameItemPosInView(cell));
        return playOnce("jump_02");
    });
}
