/*
 * Keeps two numbers for a target: `remaining_` follows the board at once, while `shownCount_`
 * waits for the pieces that fly to the icon. `setTargetNumber` either counts down on the spot or
 * sends a piece through `fly`, and the one that finishes the target brings the tick and the
 * completion call. The `init...Panel` methods fit the same icon to the goal, game and fail
 * screens.
 */
#include "screens/level/targets/OrderTarget.h"

#include <utility>

#include "board/levels/LevelNames.h"
#include "component/sound/SoundManager.h"
#include "screens/level/targets/TargetFlight.h"
#include "widgets/LayoutPart.h"

namespace {

constexpr auto kLayout = "itemlist";
constexpr auto kBox = "tb1";
constexpr auto kCountLabel = "tb2";
constexpr auto kTick = "or1";
constexpr auto kCross = "or2";

}  // namespace

OrderTarget::OrderTarget() : box_(addLayoutPart(*this, kLayout, kBox)) {}

void OrderTarget::setContentIcon(engine::Node* picture, int count) {
    if (picture_) picture_->removeFromParent();
    picture_ = picture;
    box_.addChild(picture);
    showCount(count);
}

void OrderTarget::showCount(int count) {
    shownCount_ = count;
    box_.setLabel(kCountLabel, count);
}

void OrderTarget::setTargetNumber(const TargetUpdate& update, engine::Node& flyLayer, Done onCompleted) {
    if (isFinished_) return;
    // A target can also grow: from 5 to 7 the new number shows at once, with no flight or sound.
    const bool hasGrown = update.remaining > std::exchange(remaining_, update.remaining);
    if (hasGrown) return showCount(remaining_);
    // Comes before the flight, because `fly` reads `isFinished_` to know the last piece.
    if (remaining_ < 1) finish();
    if (!picture_) return showCount(remaining_);
    if (flies_) return fly(update, flyLayer, std::move(onCompleted));

    countDown();
    if (!isFinished_) return;
    showFinishAni();
    if (onCompleted) onCompleted();
}

void OrderTarget::countDown() {
    // With 5 shown and two pieces in the air for 4 and 3, the first to come near already shows 3.
    // The second changes nothing but still plays the sound.
    if (shownCount_ > remaining_) showCount(std::max(0, remaining_));
    cc::SoundManager::instance().playSound("sounds/battle_target.mp3");
}

void OrderTarget::fly(const TargetUpdate& update, engine::Node& flyLayer, Done onCompleted) {
    ++piecesInFlight_;
    // Fixed at the start of the flight: the target may be finished by a later piece while this one
    // is still on its way.
    const bool isLast = isFinished_;
    const auto land = [this, isLast, onCompleted = std::move(onCompleted)] {
        --piecesInFlight_;
        if (isLast) showFinishAni();
        addParticleWhenFlyOver(isLast, isLast ? onCompleted : Done());
    };
    const TargetFlight flight{
        .subject = nameOf(key_) + "_" + std::to_string(update.variant),
        .from = update.from,
        .to = picture_->convertToWorldSpace(picture_->getContentSize().centre()),
        .onNearing = liveness().guard([this] { countDown(); }),
        .onLanded = liveness().guard(land),
    };
    flight.start(flyLayer);
}

void OrderTarget::showFinishAni() {
    box_.hideElement(kCountLabel);
    box_.showElement(kTick);
}

void OrderTarget::initGoalPanel() {
    box_.hideElement(kCountLabel);
}

void OrderTarget::initTargetPanel() {
    // Hides the box and not the node, so that the icon keeps its place in the row until
    // `showIcon`.
    box_.setVisible(false);
}

void OrderTarget::showIcon() {
    box_.setVisible(true);
    box_.runEnterAction();
}

void OrderTarget::initFailPanel() {
    if (isFinished_) return;
    box_.showElement(kCross);
    // With 3 of 10 still to collect this reads "3/10": what is missing, not what was gathered.
    box_.setLabel(kCountLabel, std::to_string(remaining_) + "/" + std::to_string(total_));
}

TargetBase* OrderTarget::clone() const {
    OrderTarget* copy = create();
    // The copy starts from what is left now, and keeps the total for the fail screen.
    copy->init(key_, remaining_, total_);
    return copy;
}
