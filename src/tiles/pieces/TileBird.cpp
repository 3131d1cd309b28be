/*
 * Plays the colour bomb, whose spinning goes on after the step that started it. Active winds up
 * and leaves a loop running, and broken replaces that loop with the release. A pair's blast takes
 * its own path and removes the sprite at the end.
 */
#include "tiles/pieces/TileBird.h"

#include "common/Tools.h"
#include "component/animation/Spine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tiles/ZOrder.h"

namespace {

constexpr auto kPairBlast = "ball_doublerelease";
constexpr int kBehind = -1;

}  // namespace

void TileBird::initialize() {
    spineFiles_[State::Normal] = "powergem";
    particles_ = {{State::Active, "fiveremove"}, {State::Bomb, "double5xiao"}};
}

TileSprite::Step TileBird::playStep(Animation& step) {
    switch (step.state) {
        case State::Show: return playOnce("ball_show");
        case State::Active: return startSpinning();
        case State::Bomb: return blastAsPair();
        case State::Broken: playSound("sounds/battle_rainbowgems_die.mp3"); return playOnce("ball_release_part3");
        default: return Step::Over;
    }
}

bool TileBird::mergeAnimation(const Animation&) {
    // Cuts the show short for the new step, which is not merged and so returns false. The queue
    // must not be empty here, as front() is read.
    if (animations_.front().state == State::Show) {
        standAnimation();
        dropAnimation();
    }
    return false;
}

void TileBird::standAnimation() {
    // Standing is limited to these states so that it does not replace the spinning loop.
    if (isOneOf(currentState_, State::None, State::Show)) playLoop("ball_stand");
}

TileSprite::Step TileBird::startSpinning() {
    addParticle(State::Active, this, kBehind);
    setLocalZOrder(z_order::kSpinningBomb);
    const Step windUp = playOnce("ball_release_part1");
    // Added after part 1 has started, because setting an animation on a Spine track clears what is
    // queued there. The step lasts only as long as part 1.
    if (spine_) spine_->addAnimation(0, "ball_release_part2", true);
    return windUp;
}

TileSprite::Step TileBird::blastAsPair() {
    addParticle(State::Bomb, this, kBehind);
    playSound("sounds/battle_double_five.mp3");
    // The shaking takes its length from the blast's animation, so it needs the skeleton.
    if (spine_)
        Tools::shakeNode(engine::Director::instance().getRunningScene(), spine_->getAnimationDuration(kPairBlast));
    return playOnce(kPairBlast, [this] { removeFromParent(); });
}
