#include "board_view/effects/PropsView.h"

#include <memory>
#include <utility>

#include "board_view/BoardViewScreen.h"
#include "board_view/GameBoardView.h"
#include "board_view/ZOrder.h"
#include "board_view/effects/CommonEffect.h"
#include "common/Tools.h"
#include "component/animation/Spine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Viewport.h"

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kHammerShakeDelay = 1;
constexpr float kCrossShakeDelay = 0.8f;
constexpr float kWrapShakeDelay = 0.3f;

CommonEffect::Place over(GameBoardView& view, IntCoord cell, int z) {
    return {view, GameBoardView::getGameItemPosInView(cell), z};
}

void shakeScene(float delay) {
    Tools::shakeNode(engine::Director::instance().getRunningScene(), kShakeSeconds, delay);
}

const char* swapAnimationFor(IntCoord step) {
    if (step.row == 0) return step.col > 0 ? "item_04_use_01" : "item_04_use_02";
    return step.row > 0 ? "item_04_use_03" : "item_04_use_04";
}

}  // namespace

void PropsView::playHammerAnimation(GameBoardView& view, IntCoord cell) {
    CommonEffect::playSkeleton("booster_mallet", "strike", over(view, cell, z_order::kBlast));
    CommonEffect::playSound("sounds/item_1_use.mp3");
    shakeScene(kHammerShakeDelay);
}

void PropsView::playCrossAnimation(GameBoardView& view, IntCoord cell) {
    CommonEffect::playSkeleton("booster_cross", "strike", over(view, cell, z_order::kBlast));
    CommonEffect::playSound("sounds/item_2_use.mp3");
    shakeScene(kCrossShakeDelay);
}

void PropsView::playWrapAnimation(GameBoardView& view, IntCoord cell) {
    const bool onTheLeft = view.getGameItemWorldPos(cell).x < engine::Viewport::instance().getVisibleSize().width / 2;
    CommonEffect::playSkeleton("booster_burr", onTheLeft ? "from_right" : "from_left",
                               over(view, cell, z_order::kBlast));
    shakeScene(kWrapShakeDelay);
}

void PropsView::playColorAnimation(GameBoardView& view, IntCoord cell) {
    CommonEffect::playSkeleton("booster_wand", "strike", over(view, cell, z_order::kBlast));
    CommonEffect::playSound("sounds/item_3_use.mp3");
}

void PropsView::playChangeAnimation(GameBoardView& view, IntCoord cell) {
    CommonEffect::playSkeleton("bonus_item_show", "show", over(view, cell, z_order::kLifted));
}

void PropsView::playSwapAnimation(GameBoardView& view, IntCoord first, IntCoord second,
                                  std::function<void()> exchange) {
    // The board waits for this, so the end of the animation stands in for an event that never came.
    const auto once = [pending = std::make_shared<std::function<void()>>(std::move(exchange))] {
        if (const auto call = std::exchange(*pending, nullptr)) call();
    };
    const char* animation = swapAnimationFor(second - first);
    if (auto* swap = CommonEffect::playSkeleton("item_teach", animation, over(view, first, z_order::kLifted), once)) {
        swap->setEventListener([once](auto&&...) { once(); });
    }
}

void PropsView::playDisableAnimation(GameBoardView& view, IntCoord cell) {
    engine::Node* text = view.screen() ? view.screen()->createFloatingText("Can't use it here") : nullptr;
    if (!text) return;
    text->setPosition(GameBoardView::getGameItemPosInView(cell));
    view.addChild(text, z_order::kLifted);
}
