/*
 * Flies a butterfly along a curve to a target and bursts there. takeOff asks for the target,
 * dresses the butterfly with any blaster it carries, sets a marker and starts the flight. During
 * the flight, update turns the butterfly the way it moves. arrive then undoes what takeOff set up:
 * it stops the updates, takes the marker away and leaves a burst.
 */
#include "tiles/pieces/TileButterfly.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "board/rules/plans/ButterflyAim.h"
#include "component/animation/Spine.h"
#include "component/particles/ParticleGroup.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "tiles/TileStage.h"
#include "tiles/ZOrder.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

constexpr float kFlightSeconds = 1.5f;
/// The flight first heads for a point up to this far to one side, and once to twice as far up.
constexpr int kSwoop = 200;
constexpr float kTurnSeconds = 0.1f;
/// The butterfly is drawn heading up and to the right.
constexpr float kDrawnHeading = 45;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

Special loadOf(const GameBoardActionDataSet& flight) {
    // Without a second colour the number is not read as a blaster.
    return flight.secondColour != Colour::None ? static_cast<Special>(flight.intParam) : Special::None;
}

}  // namespace

void TileButterfly::initialize() {
    spineFiles_[State::Normal] = "butterfly";
    removeWhenDone_ = true;
    boardZOrder_ = z_order::kLifted;
    wear(getColour());
}

TileSprite::Step TileButterfly::playStep(Animation& step) {
    if (step.state == State::Broken) return takeOff(step);
    if (step.state == State::Color) wear(step.color);
    return Step::Over;
}

void TileButterfly::standAnimation() {
    playLoop("stand");
}

void TileButterfly::wear(Colour colour) {
    // Stored first, as both names below are made from it: level 3 gives "qorm_mf_3" and "item_03".
    property_.level = static_cast<int>(colour);
    particles_[State::Effect] = fmt::format("qorm_mf_{}", property_.level);
    setSkin(fmt::format("item_0{}", property_.level));
}

TileSprite::Step TileButterfly::takeOff(const Animation& step) {
    GameBoardActionDataSet* record = step.action.get();
    TileStage* stage = step.stage;
    if (!record || !stage) return Step::Over;

    const std::optional<IntCoord> target = ButterflyAim::takeOff(stage->logic(), *record);
    // With nowhere to fly, the step still takes the 1.5 seconds of a flight.
    if (!target) return delayPlayAnimation(kFlightSeconds);

    const Vec2 point = TileStage::getGameItemPosInView(*target);
    if (spine_) beatWings(*record);
    markTarget(*stage, point);
    setLocalZOrder(boardZOrder_);
    // update subtracts this from the current position, so it is set before the updates start.
    previousPosition_ = getPosition();
    scheduleUpdate();
    // The stage is held by plain pointer until the landing, so it must outlive the flight.
    return playAction(flightTo(point), [this, stage] { arrive(*stage); });
}

void TileButterfly::beatWings(const GameBoardActionDataSet& record) {
    const Special load = loadOf(record);
    // A load is shown only if the skeleton has the matching animation; otherwise the butterfly
    // flies without it in the last branch.
    if (isLineBlaster(load) && spine_->findAnimation("move02")) {
        playLoop("move02");
        // A line blaster hangs in two slots, a wrap in one.
        addAttach(record, 1);
        addAttach(record, 2);
    } else if (load == Special::Wrap && spine_->findAnimation("move03")) {
        playLoop("move03");
        addAttach(record, 1);
    } else {
        playLoop(spine_->findAnimation("move01") ? "move01" : "move");
    }
}

void TileButterfly::addAttach(const GameBoardActionDataSet& record, int slot) {
    cc::Spine* load = cc::Spine::create("rotation");
    if (!load) return;
    load->setAnimation(0, loadOf(record) == Special::Wrap ? "rotation_zhadan" : "rotation_hengshu", true);
    load->setSkin(fmt::format("item{}", static_cast<int>(record.secondColour)));
    // Needs spine_, which takeOff checks before it calls beatWings. Slot 1 is "yuansu01".
    spine_->addSlotChild(fmt::format("yuansu0{}", slot), load);
}

engine::Action* TileButterfly::flightTo(Vec2 target) const {
    engine::RandomStream& looks = engine::Random::looks();
    // A signedUnit of 0.5 and a below of 50 give (100, 250). The upward part runs from 200 to 399,
    // so the flight first heads up.
    const Vec2 swoop{looks.signedUnit() * kSwoop, static_cast<float>(kSwoop + looks.below(kSwoop))};
    // The target is both the second control point and the end, which draws the curve in towards
    // it. SineIn starts slowly and gathers speed.
    return act::ease(engine::Ease::SineIn, act::bezierTo(kFlightSeconds, {getPosition() + swoop, target, target}));
}

void TileButterfly::update(float) {
    const Vec2 move = getPosition() - previousPosition_;
    // With x before y, atan2 measures clockwise from straight up. A move to the right is 90
    // degrees, less the drawn 45, so the picture turns by 45; a move up and to the right needs no
    // turn.
    runAction(act::rotateTo(kTurnSeconds, std::atan2(move.x, move.y) * kDegreesPerRadian - kDrawnHeading));
}

void TileButterfly::markTarget(TileStage& stage, Vec2 target) {
    aimMarker_ = cc::Spine::create("qp_zhunxin");
    if (!aimMarker_) return;
    aimMarker_->setAnimation(0, "shiyongdaoju", true);
    aimMarker_->setPosition(target);
    // One below the butterfly, which therefore passes over the marker.
    stage.boardNode().addChild(aimMarker_, boardZOrder_ - 1);
}

void TileButterfly::arrive(TileStage& stage) {
    unscheduleUpdate();
    // No marker exists if its skeleton could not be made.
    if (aimMarker_) aimMarker_->removeFromParent();
    aimMarker_.reset();
    // Hung on the board because the butterfly leaves after this step and would take a child along
    // with it.
    if (auto* burst = addParticle(State::Effect, &stage.boardNode(), boardZOrder_)) burst->setPosition(getPosition());
}
