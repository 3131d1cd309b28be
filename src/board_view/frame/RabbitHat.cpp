/*
 * Loops an idle animation, and for a drop hangs the ingredient in a slot of the skeleton until the
 * catch has played. There is one drop at a time: a new one ends the last, whose `done` is called
 * then.
 */
#include "board_view/frame/RabbitHat.h"

#include <utility>

#include "board_view/effects/CommonEffect.h"
#include "component/animation/Spine.h"

namespace {

constexpr auto kIngredientSlot = "catch";

}  // namespace

RabbitHat::RabbitHat() : skeleton_(cc::Spine::create("collection_fall")) {
    setCascadeOpacityEnabled(true);
    addChild(skeleton_);
    runNormalAnimation();
}

void RabbitHat::runNormalAnimation() {
    if (!skeleton_) return;
    // A looping animation completes on every round, and would call a drop's listener each time.
    skeleton_->setCompleteListener({});
    skeleton_->setAnimation(0, "removearea", true);
}

void RabbitHat::runDropAnimation(engine::Node& ingredient, int variant, std::function<void()> done) {
    finishDrop();  // Ingredients may come one right after the other.
    done_ = std::move(done);
    ingredient.removeFromParent();
    CommonEffect::playSound("sounds/bunny_in_hat.mp3");
    // Without a skeleton the ingredient is gone already, and the caller is told at once.
    if (!skeleton_) return finishDrop();

    ingredient.setPosition({0, 0});
    skeleton_->addSlotChild(kIngredientSlot, &ingredient);
    skeleton_->setAnimation(0, variant != 0 ? "collect_01" : "collect_02", false);
    skeleton_->setCompleteListener([this](auto*) {
        finishDrop();
        runNormalAnimation();
    });
}

void RabbitHat::finishDrop() {
    if (skeleton_) skeleton_->removeSlotAllChildren(kIngredientSlot, Cleanup::Yes);
    // Emptied before the call, so a drop that is begun inside the callback keeps its own `done`.
    if (const auto done = std::exchange(done_, nullptr)) done();
}
