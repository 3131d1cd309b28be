/*
 * Plays a furball's end and its hop to another cell, with a stand loop in between.
 */
#include "tiles/blockers/TileFurball.h"

#include "component/animation/Spine.h"
#include "engine/actions/Actions.h"
#include "tiles/TileStage.h"

void TileFurball::initialize() {
    spineFiles_[State::Normal] = "impede_01";
    if (property_.kind == TileConst::BlackFurball) skin_ = "black";
}

TileSprite::Step TileFurball::playStep(Animation& step) {
    switch (step.state) {
        case State::Broken: return playOnce("dead");
        case State::Active: return hopTo(step.to);
        default: return Step::Over;
    }
}

void TileFurball::standAnimation() {
    // After the end the loop must not start again, or the broken furball would be seen standing.
    if (currentState_ != State::Broken) playLoop("stand");
}

TileSprite::Step TileFurball::hopTo(IntCoord cell) {
    const engine::Vec2 landing = TileStage::getGameItemPosInView(cell);
    // The step waits for the move, which may end a tick after the animation.
    const float seconds = spine_ ? spine_->getAnimationDuration(spine_->setAnimation(0, "move", false)) : 0;
    // Move and animation last equally long, as the length is read from the animation just started.
    // Without a skeleton it is 0, and the furball lands with no visible flight.
    return playAction(engine::act::moveTo(seconds, landing));
}
