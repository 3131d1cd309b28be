/*
 * Shows the moves left in one of two labels of a layout box, and plays effects over that box. The
 * box exists only for the type `Moves`; without it the methods that draw do nothing. Both effects
 * carry one tag, by which `removeMoveEffect` finds them.
 */
#include "screens/level/hud/MoveOrTimeCounter.h"

#include "board_view/effects/CommonEffect.h"
#include "component/animation/Spine.h"
#include "widgets/LayoutPart.h"

namespace {

constexpr auto kLayout = "battleui";
constexpr auto kBox = "or34";
constexpr auto kNormalLabel = "tb3";
constexpr auto kWarningLabel = "tb1";

constexpr int kFewMoves = 5;
constexpr int kEffectTag = 999;
constexpr int kEffectZ = 100;
constexpr engine::Vec2 kFewMovesEffectPlace{0, 30};

}  // namespace

MoveOrTimeCounter::MoveOrTimeCounter(MoveOrTimeCounterType type, int count) : startCount_(count) {
    if (type == MoveOrTimeCounterType::Moves) box_ = &addLayoutPart(*this, kLayout, kBox);
    setCount(count);
}

void MoveOrTimeCounter::setCount(int count) {
    if (!box_) return;
    // At 6 moves the normal label shows, at 5 the warning. Both get the number, so neither is
    // stale when they swap.
    box_->showElement(kNormalLabel, count > kFewMoves);
    box_->showElement(kWarningLabel, count <= kFewMoves);
    box_->setLabel(kNormalLabel, count);
    box_->setLabel(kWarningLabel, count);
}

void MoveOrTimeCounter::playFewMovesEffect() {
    playEffect("movestips", kFewMovesEffectPlace);
}

void MoveOrTimeCounter::playAddMoveEffect() {
    playEffect("bonus_item_show", {0, 0});
}

void MoveOrTimeCounter::playEffect(const char* skeleton, engine::Vec2 position) {
    if (!box_) return;
    if (auto* effect = CommonEffect::playSkeleton(skeleton, "show", {*box_, position, kEffectZ})) {
        effect->setTag(kEffectTag);
    }
}

void MoveOrTimeCounter::removeMoveEffect() {
    // Takes away one effect at a time, and does nothing if none is left.
    if (Node* effect = box_ ? box_->getChildByTag(kEffectTag) : nullptr) effect->removeFromParent();
}
