/*
 * Plays the scenes of the treat event as chains of animations, delays and flying icons. A scene
 * tells a dog to `play` one animation and call back, or to `settle` into a sequence that ends in a
 * loop; `after` supplies the pauses. In a hand-over two things run side by side: the puppies'
 * farewells, and the flight of copies of their icons to the satchel. A missing skeleton shortens a
 * chain but doesn't break it, because `play` then calls back at once.
 */
#include "forms/events/TreatDogs.h"

#include "component/animation/AniPlayer.h"
#include "component/animation/Spine.h"
#include "engine/actions/Actions.h"
#include "player/offers/TreatManager.h"
#include "widgets/ItemLooks.h"

namespace zun {
namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr auto kSellerSkeleton = "puppysales";
constexpr auto kPuppySkeleton = "puppytreat";
constexpr auto kBonusSkin = "bonus";
constexpr auto kRewardSlot = "item";
constexpr float kHeldScale = 1.25f;

constexpr auto kSellerIdles = "stand";
constexpr auto kSellerBeckons = "reward_ready_01";
constexpr auto kBonusSleeps = "stand_03";

/// A puppy's animations, in the order of a stage.
struct Role {
    const char* emerges;
    const char* presents;
    const char* waits;
    const char* cheers;
    const char* handsOver;
};
constexpr Role kFirst{"opening_01", "show_01", "stand_01", "stand_ready_01", "dead_01"};
constexpr Role kBonus{"opening_02", "show_02", "stand_02", "stand_ready_02", "dead_02"};

constexpr float kSecondsBeforeIntroduction = 0.5f;
// The first puppy starts this much behind the bonus puppy when a stage is introduced, and stays
// this much longer in its basket after a hand-over: 1.3 seconds instead of 1.
constexpr float kFirstPuppyLagSeconds = 0.3f;
constexpr float kSecondsInBasket = 1;
constexpr float kSecondsToEmerge = 1;

constexpr float kSecondsBeforeFlight = 1.5f;
constexpr float kFlightSeconds = 1;
constexpr float kFlightFadeSeconds = 0.1f;
constexpr float kFlyingScale = 1.5f;
constexpr Vec2 kFlightStart{0, 220};
constexpr Vec2 kFlightBulge{150, 100};

const char* bonusFarewell(TreatDogs::Bonus bonus) {
    return bonus == TreatDogs::Bonus::Earned ? kBonus.handsOver : "dead_03";
}

}  // namespace

TreatDogs::TreatDogs(const Places& places, const Rewards& rewards, Goal goal)
    : seller_(places.seller, kSellerSkeleton),
      first_(places.firstPuppy, kPuppySkeleton),
      bonus_(places.bonusPuppy, kPuppySkeleton, kBonusSkin),
      satchel_(places.satchel) {
    first_.hold(rewards, TreatItem::kFirstReward);
    bonus_.hold(rewards, TreatItem::kBonusReward);
    if (goal == Goal::Ahead) {
        seller_.settle({"show", kSellerIdles});
    } else {
        seller_.settle({kSellerBeckons});
    }
}

TreatDogs::~TreatDogs() = default;

void TreatDogs::rest(Goal goal) {
    first_.settle({goal == Goal::Ahead ? kFirst.waits : kFirst.cheers});
    bonus_.settle({goal == Goal::Ahead ? kBonus.waits : kBonus.cheers});
}

void TreatDogs::introduceStage(Done done) {
    // Both puppies present together once the first, which starts later, has emerged. `done`
    // follows at once, while they are still presenting.
    const auto present = [this, done = std::move(done)] {
        first_.settle({kFirst.presents, kFirst.waits});
        bonus_.settle({kBonus.presents, kBonus.waits});
        done();
    };
    after(kSecondsBeforeIntroduction, [this, present] {
        bonus_.play(kBonus.emerges);
        after(kFirstPuppyLagSeconds, [this, present] { first_.play(kFirst.emerges, present); });
    });
}

void TreatDogs::greet() {
    // Only the idle loop gives way to a greeting, so a tap doesn't cut short her entrance, her
    // beckoning, a hand-over or a greeting already under way.
    if (seller_.isPlaying(kSellerIdles)) seller_.settle({"special", kSellerIdles});
}

void TreatDogs::loseBonus(Goal goal) {
    // When the goal is reached she is left as she is, since the first reward can still be claimed.
    if (goal == Goal::Ahead) seller_.settle({"reward_fail", kSellerIdles});
    bonus_.settle({"show_03", kBonusSleeps});
}

void TreatDogs::keepBonusLost() {
    bonus_.settle({kBonusSleeps});
}

void TreatDogs::handOver(Bonus bonus, const Rewards& next, Done done) {
    const auto firstReturns = [this, done = std::move(done)] {
        first_.settle({kFirst.emerges, kFirst.presents, kFirst.waits});
        // Timed from the moment the puppy starts to emerge: the sequence above ends in a loop, so
        // it has no end to wait for.
        after(kSecondsToEmerge, done);
    };
    const auto bonusReturns = [this] {
        bonus_.play(kBonus.emerges);
        after(kSecondsToEmerge, [this] { bonus_.settle({kBonus.presents, kBonus.waits}); });
    };

    startHandOver(bonus, {});
    // The next reward goes into the slot when the farewell ends. The flight copies what the slot
    // holds 1.5 seconds after the start, so the farewell has to outlast that, or the copy would
    // show the next stage's reward.
    first_.play(kFirst.handsOver, [this, next, firstReturns] {
        first_.hold(next, TreatItem::kFirstReward);
        after(kSecondsInBasket + kFirstPuppyLagSeconds, firstReturns);
    });
    bonus_.play(bonusFarewell(bonus), [this, next, bonusReturns] {
        bonus_.hold(next, TreatItem::kBonusReward);
        after(kSecondsInBasket, bonusReturns);
    });
}

void TreatDogs::handOverLast(Bonus bonus, Done done) {
    // The first reward counts as landed 1.5 + 1 + 0.1 = 2.6 seconds after the start, whether or
    // not the farewells are over by then.
    startHandOver(bonus, std::move(done));
    first_.play(kFirst.handsOver, [this] { first_.leave(); });
    bonus_.play(bonusFarewell(bonus), [this] { bonus_.leave(); });
}

void TreatDogs::startHandOver(Bonus bonus, Done firstRewardLanded) {
    seller_.settle({kSellerBeckons, "reward_ready_02", "reward_get", kSellerIdles});
    after(kSecondsBeforeFlight, [this, bonus, landed = std::move(firstRewardLanded)] {
        flyReward(first_, landed);
        if (bonus == Bonus::Earned) flyReward(bonus_, {});
    });
}

void TreatDogs::flyReward(const Dog& puppy, Done landed) {
    // Scheduled before the checks below, so the scene goes on even when there is no icon to copy
    // or no satchel to fly to.
    if (landed) after(kFlightSeconds + kFlightFadeSeconds, std::move(landed));
    engine::Node* reward = puppy.copyOfReward();
    if (!reward || !satchel_) return;

    const Vec2 start = convertToNodeSpace(puppy.place()->convertToWorldSpace(kFlightStart));
    const Vec2 target = convertToNodeSpace(satchel_->convertToWorldSpace({0, 0}));
    // Halfway across at the height of the start, then pushed right and up. From (0, 220) to (400,
    // 0) that is (200, 220) + (150, 100) = (350, 320), which serves as both control points of the
    // curve.
    const Vec2 control = Vec2{(start.x + target.x) / 2, start.y} + kFlightBulge;
    reward->setScale(kFlyingScale);
    reward->setPosition(start);
    addChild(reward);
    reward->runAction(act::sequence({act::bezierTo(kFlightSeconds, {control, control, target}),
                                     act::fadeOut(kFlightFadeSeconds), act::removeSelf()}));
}

void TreatDogs::after(float seconds, Done action) {
    runAction(act::after(seconds, std::move(action)));
}

TreatDogs::Dog::Dog(engine::Node* place, const char* skeleton, const char* skin)
    : place_(place), spine_(place ? cc::Spine::create(skeleton) : nullptr) {
    if (!spine_) return;
    if (skin) spine_->setSkin(skin);
    place->addChild(spine_);
}

void TreatDogs::Dog::play(const char* animation, Done done) {
    cc::TrackEntry* entry = spine_ ? spine_->setAnimation(0, animation, false) : nullptr;
    if (!done) return;
    // With no animation to wait for, the callback runs inside this call, before `play` returns.
    if (!entry) return done();
    // On this entry alone: the idle loop may have completed in this very tick.
    spine_->setTrackCompleteListener(entry, [done = std::move(done)](cc::TrackEntry*) { done(); });
}

void TreatDogs::Dog::settle(std::initializer_list<const char*> animations) {
    if (!spine_) return;
    // Loops at once only if it is alone. Of three animations, the first two run once each and the
    // third loops. The list must not be empty, since its first element is read unchecked.
    spine_->setAnimation(0, *animations.begin(), animations.size() == 1);
    for (auto next = animations.begin() + 1; next != animations.end(); ++next) {
        spine_->addAnimation(0, *next, next + 1 == animations.end());
    }
}

bool TreatDogs::Dog::isPlaying(const char* animation) const {
    return spine_ && spine_->getAnimationName() == animation;
}

void TreatDogs::Dog::hold(const Rewards& rewards, std::size_t index) {
    if (!spine_) return;
    // Emptied before the index is checked, so a stage with no reward at this index leaves the
    // puppy with nothing instead of the last stage's icon.
    spine_->removeSlotAllChildren(kRewardSlot, Cleanup::Yes);
    if (index >= rewards.size()) return;
    if (engine::Node* icon = itemLooks::icon(rewards[index].id, kHeldScale)) spine_->addSlotChild(kRewardSlot, icon);
}

engine::Node* TreatDogs::Dog::copyOfReward() const {
    // Only an icon that is an `AniPlayer` can be copied; for any other the result is null and
    // nothing flies.
    const auto* icon = spine_ ? dynamic_cast<cc::AniPlayer*>(spine_->getSlotChild(kRewardSlot)) : nullptr;
    return icon ? icon->clone() : nullptr;
}

void TreatDogs::Dog::leave() {
    // Hides the whole place, and the skeleton with it as its child.
    if (place_) place_->setVisible(false);
}

}  // namespace zun
