/*
 * Plays what the player sees and hears when a booster is used on a cell. For those aimed at one
 * cell, the level's mode and the booster's id select a table row that names the particles and the
 * animation; without a row these are left out, while the sounds and shakes still come. The change
 * and the swap use fixed skeletons instead, and a refusal is a text that floats up from the cell.
 * Only the swap reports back to its caller.
 */
#include "board_view/effects/PropsView.h"

#include <memory>
#include <utility>

#include "board/GameBoardLogic.h"
#include "board_view/BoardViewScreen.h"
#include "board_view/GameBoardView.h"
#include "board_view/effects/CommonEffect.h"
#include "common/Tools.h"
#include "common/tables/RDPropData.h"
#include "component/animation/Spine.h"
#include "engine/actions/Actions.h"
#include "engine/base/OnlyOnce.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Viewport.h"
#include "tiles/ZOrder.h"

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kHammerShakeDelay = 1;
constexpr float kCrossShakeDelay = 0.8f;
constexpr float kWrapShakeDelay = 0.3f;
constexpr float kRefusalDelay = 0.5f;

CommonEffect::Place over(GameBoardView& view, IntCoord cell, int z) {
    return {view, GameBoardView::getGameItemPosInView(cell), z};
}

/// Starts the particles of a booster's row on the cell, and returns the row. Null if the level's mode has none.
const zun::Prop* markTarget(GameBoardView& view, PropId id, IntCoord cell) {
    // The id of the mode serves as the index into the list of mode names, and the name is what the
    // table is searched by.
    const std::string_view mode = allGameMode.at(static_cast<std::size_t>(view.logic().gameModeId));
    const zun::Prop* booster = zun::runData<zun::RDPropData>().getProp(mode, id);
    // A row without particles is still returned, so its animation can play.
    if (booster && !booster->useParticles.empty()) {
        CommonEffect::playParticles(booster->useParticles, over(view, cell, z_order::kBlast));
    }
    return booster;
}

void playOverCell(GameBoardView& view, PropId id, IntCoord cell) {
    if (const zun::Prop* booster = markTarget(view, id, cell)) {
        CommonEffect::playAnimation(booster->useAnimation, over(view, cell, z_order::kBlast));
    }
}

// Shakes the whole running scene, not just the board. The delay lets the booster's animation get
// under way first.
void shakeScene(float delay) {
    Tools::shakeNode(engine::Director::instance().getRunningScene(), kShakeSeconds, delay);
}

// The step is the second cell minus the first. From row 4, column 4 to row 4, column 5 it is (0,
// 1), which gives "item_04_use_01"; to row 3, column 4 it is (-1, 0), which gives
// "item_04_use_04".
const char* swapAnimationFor(IntCoord step) {
    if (step.row == 0) return step.col > 0 ? "item_04_use_01" : "item_04_use_02";
    return step.row > 0 ? "item_04_use_03" : "item_04_use_04";
}

}  // namespace

void PropsView::playHammerAnimation(GameBoardView& view, IntCoord cell) {
    playOverCell(view, PropId::Hammer, cell);
    CommonEffect::playSound("sounds/item_1_use.mp3");
    shakeScene(kHammerShakeDelay);
}

void PropsView::playCrossAnimation(GameBoardView& view, IntCoord cell) {
    playOverCell(view, PropId::CrossBlast, cell);
    CommonEffect::playSound("sounds/item_2_use.mp3");
    shakeScene(kCrossShakeDelay);
}

void PropsView::playWrapAnimation(GameBoardView& view, IntCoord cell) {
    const zun::Prop* booster = markTarget(view, PropId::WrapBlast, cell);
    if (booster && view.screen()) {
        // The row names the throw to the left. The throw to the right is the next animation of the file.
        const engine::Vec2 middle = engine::Viewport::instance().getVisibleSize().centre();
        // A copy, since the id may be raised below and the table's row must stay as it is. A cell
        // exactly in the middle counts as right.
        cc::AnimationID toss = booster->useAnimation;
        if (view.getGameItemWorldPos(cell).x >= middle.x) ++toss.actionId;
        engine::Node& screen = view.screen()->screenNode();
        CommonEffect::playAnimation(toss,
                                    {screen, screen.convertToNodeSpace(middle), BoardViewScreen::kOverEverything});
    }
    shakeScene(kWrapShakeDelay);
}

void PropsView::playColorAnimation(GameBoardView& view, IntCoord cell) {
    playOverCell(view, PropId::ColourBlast, cell);
    CommonEffect::playSound("sounds/item_3_use.mp3");
}

void PropsView::playChangeAnimation(GameBoardView& view, IntCoord cell) {
    CommonEffect::playSkeleton("bonus_item_show", "show", over(view, cell, z_order::kLifted));
}

void PropsView::playSwapAnimation(GameBoardView& view, IntCoord first, IntCoord second,
                                  std::function<void()> exchange) {
    // The board waits for this, so the end of the animation stands in for an event that never came.
    const engine::OnlyOnce once(std::move(exchange));
    const char* animation = swapAnimationFor(second - first);
    // The event and the end of the animation share `once`, and whichever comes first makes the
    // exchange. If the skeleton is missing, `playSkeleton` calls it straight away.
    if (auto* swap = CommonEffect::playSkeleton("item_teach", animation, over(view, first, z_order::kLifted), once)) {
        // The listener does not look at which event it got, so the first one that the skeleton
        // sends makes the exchange.
        swap->setEventListener([once](auto&&...) { once(); });
    }
}

void PropsView::playDisableAnimation(GameBoardView& view, IntCoord cell) {
    // The screen is looked up when the wait is over, not before it. If there is none by then, no
    // text appears.
    view.runAction(engine::act::after(kRefusalDelay, [&view, cell] {
        engine::Node* text =
            view.screen() ? view.screen()->createFloatingText("Can't use it here", GameItemType::None, Colour::None)
                          : nullptr;
        if (!text) return;
        text->setPosition(GameBoardView::getGameItemPosInView(cell));
        view.addChild(text, z_order::kLifted);
    }));
}
