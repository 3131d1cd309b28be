/*
 * Starts the animations for swap and booster records. Each entry point marks its record as
 * started, then chooses by the record's action. Swaps slide the two item sprites some share of the
 * way towards each other's cell, while boosters are passed on to other effects. A forced swap has
 * two stages: the booster's own animation, then a callback that informs the board logic and slides
 * the items.
 */
#include "board_view/playback/MoveViewAction.h"

#include "board/hub/PlaybackLogic.h"
#include "board/model/GameBoardActionDataSet.h"
#include "board/ports/BoardSounds.h"
#include "board_view/BoardCells.h"
#include "board_view/BoardViewScreen.h"
#include "board_view/GameBoardView.h"
#include "board_view/effects/CommonEffect.h"
#include "board_view/effects/PropsView.h"
#include "board_view/playback/BoardViewAction.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"

using namespace engine;

namespace {

using Record = GameBoardActionDataSet;

constexpr int kSwapFrames = 6;

// How far towards each other's cell two items slide.
constexpr float kAllTheWay = 1;
// With cell centres at x = 100 and x = 180, the items stop at 120 and 160.
constexpr float kUpToTheFence = 0.25f;
// A share of 0 makes the target the item's own cell centre, so a displaced item returns there.
constexpr float kBackHome = 0;

// The target comes from the cell centres and not from where the sprite is now, so a slide that
// interrupts another still ends in the exact place. A cell without an item is skipped.
void slide(const ItemView& from, const ItemView& towards, float share, int frames) {
    Node* item = from.getGameItemSprite();
    if (!item) return;
    Action* move = act::moveTo(static_cast<float>(frames) * kTickSeconds, lerp(from.centre(), towards.centre(), share));
    move->setTag(ItemView::kNudgeTag);
    // Stops only an earlier slide, so that two moves don't pull at one sprite. Actions with other
    // tags run on.
    item->stopActionByTag(ItemView::kNudgeTag);
    item->runAction(move);
}

void slidePair(BoardCells& cells, const Record& record, float share, int frames) {
    const ItemView& first = cells.at(record.firstPos);
    const ItemView& second = cells.at(record.secondPos);
    slide(first, second, share, frames);
    slide(second, first, share, frames);
}

void leaveTrail(const ItemView& view) {
    Node* item = view.getGameItemSprite();
    if (!item) return;
    // As a child of the item, the trail travels with it.
    if (Node* trail = CommonEffect::playParticles("element_move", {*item, item->getContentSize().centre(), -1})) {
        trail->setName("element_move");
    }
}

void forceSwap(GameBoardView& view, Record& record) {
    PropsView::playSwapAnimation(view, record.firstPos, record.secondPos,
                                 [&cells = view.cells(), swap = record.handle()] {
                                     Record* waiting = swap.get();
                                     if (!waiting) return;
                                     PlaybackLogic::endForceSwapAnimation(*waiting);
                                     slidePair(cells, *waiting, kAllTheWay, kSwapFrames);
                                     // The exchange comes last because the slides look up each
                                     // sprite by its cell. After it, each cell would find the
                                     // other's item.
                                     cells.at(waiting->firstPos).exchangeItems(cells.at(waiting->secondPos));
                                 });
}

}  // namespace

void MoveViewAction::runSwapActionView(GameBoardView& view, Record& record) {
    record.start();
    switch (record.boardAction()) {
        case GameBoardActionType::Swap: slidePair(view.cells(), record, kAllTheWay, kSwapFrames); break;
        case GameBoardActionType::Bounce: slidePair(view.cells(), record, kUpToTheFence, kSwapFrames); break;
        case GameBoardActionType::SwapBack:
            // The way back lasts as long as the record's own countdown, not the fixed swap length.
            slidePair(view.cells(), record, kBackHome, record.countdownFrames);
            CommonEffect::playSound(sound::kSwapFailed);
            break;
        // Nothing changes places on a tap, so this leaves before the trail as well.
        case GameBoardActionType::TapFire: return;
    }
    leaveTrail(view.cells().at(record.firstPos));
}

void MoveViewAction::runPropsActionView(GameBoardView& view, Record& record) {
    record.start();
    // A reshuffle is recognised by its item action, so it is handled before the switch on the
    // booster action.
    if (record.is(GameItemActionType::ReshuffleFlight)) {
        return BoardViewAction::runGameItemActionPassRefreshItemFlying(view, record);
    }
    switch (record.propAction()) {
        case GamePropsActionType::Hammer: return PropsView::playHammerAnimation(view, record.firstPos);
        case GamePropsActionType::CrossBlast: return PropsView::playCrossAnimation(view, record.firstPos);
        case GamePropsActionType::WrapBlast: return PropsView::playWrapAnimation(view, record.firstPos);
        case GamePropsActionType::ColourBlast: return PropsView::playColorAnimation(view, record.firstPos);
        case GamePropsActionType::MakeSpecial: return PropsView::playChangeAnimation(view, record.firstPos);
        case GamePropsActionType::ForceSwap: return forceSwap(view, record);
        case GamePropsActionType::AddMoves:
            if (view.screen()) view.screen()->playAddMoveEffect();
            return;
    }
}
