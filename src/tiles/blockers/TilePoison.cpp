/*
 * Plays venom welling up in a neighbouring cell, for the bottle and for venom itself, and the end
 * of venom. Both share one skeleton and spread(), but they differ in their stand loops and in how
 * long a spread takes without the skeleton.
 */
#include "tiles/blockers/TilePoison.h"

#include "component/animation/Spine.h"
#include "tiles/TileStage.h"
#include "tiles/TileTimes.h"

namespace {

constexpr auto kSkeleton = "infection";
/// The effect outlasts the step, so that nothing shows between it and the new venom.
constexpr float kLingerSeconds = 0.1f;

}  // namespace

void TilePoisonBottle::initialize() {
    spineFiles_[State::Normal] = kSkeleton;
}

TileSprite::Step TilePoisonBottle::playStep(Animation& step) {
    return step.state == State::Active ? spread(step.vector(), kPlainPassSeconds) : Step::Over;
}

void TilePoisonBottle::standAnimation() {
    // Loops only while no state has been entered, so a step's state keeps the loop from being
    // started.
    if (currentState_ == State::None) playLoop("stand_02");
}

TileSprite::Step TilePoisonBottle::spread(IntCoord direction, float plainSeconds) {
    playSound("sounds/zombie_add.mp3");
    if (!spine_) return delayPlayAnimation(plainSeconds);

    // Over the item that it swallows.
    setLocalZOrder(getLocalZOrder() + 1);
    // Undoes the raise by one and ends the step. The two changes must stay equal, or the tile
    // would climb with each spread.
    const Done sinkBack = continuation([this] { setLocalZOrder(getLocalZOrder() - 1); });
    if (cc::Spine* welling = playAnimationEffect(kSkeleton, "show", sinkBack, kLingerSeconds)) {
        // The direction is an offset in cells. Taking the view position of cell {0, 0} from that
        // of the direction leaves the plain offset in view units: {1, 0} gives one cell's step
        // along the first axis.
        welling->setPosition(middle() + TileStage::getGameItemPosInView(direction) -
                             TileStage::getGameItemPosInView({0, 0}));
    }
    return Step::Playing;
}

TileSprite::Step TilePoison::playStep(Animation& step) {
    switch (step.state) {
        case State::Active: return spread(step.vector(), kPlainHitSeconds);
        case State::Broken:
            playSound("sounds/zombie_dead.mp3");
            return spine_ ? playOnce("dead") : delayPlayAnimation(kPlainHitSeconds);
        default: return Step::Over;
    }
}

void TilePoison::standAnimation() {
    if (currentState_ == State::None) playLoop("stand");
}
