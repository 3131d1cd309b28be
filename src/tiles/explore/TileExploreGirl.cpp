/*
 * Walks the explorer along the board's road, one cell or one attack for each broken step. The road
 * in the stage's logic says where she is, where she goes and which way she faces; this code reads
 * it but leaves moving on to the step's callbacks. Between steps she stands, and a timer makes her
 * fidget.
 */
#include "tiles/explore/TileExploreGirl.h"

#include "board/GameBoardLogic.h"
#include "board/rules/features/ExploreLogic.h"
#include "component/animation/Spine.h"
#include "engine/actions/Actions.h"
#include "tiles/TileStage.h"

namespace {

constexpr float kFigureScale = 0.8f;
constexpr float kPatienceSeconds = 9;
constexpr float kRestSeconds = 0.1f;
constexpr int kFidgetTag = 220;

}  // namespace

void TileExploreGirl::initialize() {
    spineFiles_[State::Normal] = "tsys_songshu";
}

void TileExploreGirl::layout() {
    if (spine_) spine_->setScale(kFigureScale);
}

void TileExploreGirl::initWithLogic(IntCoord, TileStage& stage) {
    stage_ = &stage;
    standAnimation();
}

bool TileExploreGirl::hasArrived() const {
    // Without a stage the answer is no. It comes from initWithLogic() or from the first step that
    // carries one.
    return stage_ && stage_->logic().exploreRoad.atEnd();
}

void TileExploreGirl::standAnimation() {
    // No new timer is set here. One that is still running does no harm to the end pose, since
    // playStep() ends its step at once.
    if (hasArrived()) return playLoop("win");
    playLoop("stand");
    if (!stage_) return;
    if (spine_) spine_->setSkeletonFlipX(stage_->logic().exploreRoad.facing() == TileSide::Left);
    fidgetLater();
}

void TileExploreGirl::fidgetLater() {
    // Each new stand starts the wait afresh, so there is at most one timer under this tag.
    stopActionByTag(kFidgetTag);
    engine::Action* wait = engine::act::after(kPatienceSeconds, [this] {
        // Nine seconds may have brought a new step, which the fidget must not follow.
        if (isIdle()) sleep();
    });
    wait->setTag(kFidgetTag);
    runAction(wait);
}

// Reads both ends of the queue, so animations_ must not be empty.
bool TileExploreGirl::mergeAnimation(const Animation& step) {
    if (step.state == State::Broken && animations_.front().state == State::Sleep && animations_.size() == 1) {
        // A walk need not wait for a fidget that is alone in the queue. The copy is taken first
        // because dropping removes the original, and it is then called in its place. The walk
        // itself is not merged.
        const Animation fidget = animations_.front();
        dropAnimation();
        fidget();
    } else if (step.state == State::Active && animations_.back().state == State::Active) {
        // One cheer does for all the lives that arrive together.
        animations_.back().merge(Animation(step).setTimes(0));
        return true;
    }
    return false;
}

TileSprite::Step TileExploreGirl::playStep(Animation& step) {
    if (step.stage) stage_ = step.stage;
    // Past this line the road has a next cell, which walk() relies on.
    if (!stage_ || hasArrived()) return Step::Over;
    switch (step.state) {
        case State::Sleep: return playOnce("stand_special");
        case State::Active: return playOnce("get_moves");
        case State::Broken: return takeStep(step);
        default: return Step::Over;
    }
}

TileSprite::Step TileExploreGirl::takeStep(Animation& step) {
    // The caller's callback moves on along the road. Only after it do we know which way to face, or that we are there.
    step.callbacks.emplace_back([this](State) {
        // If another step is waiting, that one decides what is played next.
        if (isIdle()) standAnimation();
    });
    // Written into the step itself, because its callbacks are given this state when it ends.
    step.state = ExploreLogic::nextStep(stage_->logic()) == ExplorerStep::Attack ? State::Attack : State::Move;
    return step.state == State::Attack ? playOnce("attack") : walk();
}

TileSprite::Step TileExploreGirl::walk() {
    // Nobody is moved here in this case; the step is over and its callbacks follow.
    if (!spine_) return Step::Over;
    const ExploreRoad& road = stage_->logic().exploreRoad;
    // The length of the animation times both moves, so the explorer and the item she changes
    // places with arrive together.
    const float seconds = spine_->getAnimationDuration(spine_->setAnimation(0, "move", false));

    // Whatever lies ahead changes places with us, except the goal.
    TileSprite* ahead = stage_->getTileSprite(road.next(), ItemSpriteType::Item);
    if (ahead && road.next() != road.cells().back().pos) {
        ahead->runAction(engine::act::moveTo(seconds, TileStage::getGameItemPosInView(road.here())));
    }
    // Both must have come to rest before the view puts them in their new cells.
    return playAction(engine::act::sequence({engine::act::moveTo(seconds, TileStage::getGameItemPosInView(road.next())),
                                             engine::act::delay(kRestSeconds)}));
}
