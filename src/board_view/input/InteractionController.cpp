/*
 * Holds one interaction for normal play and one for each booster that needs aiming, and sends the
 * finished choice of cells on: to the logic as a swap, or to the view as a booster's use. `aimed_`
 * is the key to the current one, so it must be an id that the constructor has registered.
 */
#include "board_view/input/InteractionController.h"

#include "board/GameBoardLogic.h"
#include "board_view/BoardViewScreen.h"
#include "board_view/GameBoardView.h"

namespace {

constexpr std::pair<PropId, CellBoosterInteraction::Test> kCellBoosters[]{
    {PropId::Hammer, &GameBoardLogic::canUseHammer},
    {PropId::CrossBlast, &GameBoardLogic::canUseLineBrush},
    {PropId::WrapBlast, &GameBoardLogic::canUseWrap},
    {PropId::ColourBlast, &GameBoardLogic::canUseColor},
};

}  // namespace

InteractionController::InteractionController(GameBoardView& view) : view_(view) {
    interactions_[PropId::None] = std::make_unique<NormalSwapInteraction>(view, *this);
    interactions_[PropId::ForceSwap] = std::make_unique<ForceSwapInteraction>(view, *this);
    for (const auto& [id, canUse] : kCellBoosters) {
        interactions_[id] = std::make_unique<CellBoosterInteraction>(view, *this, canUse);
    }
}

bool InteractionController::onUseProp(PropId id) {
    if (id == PropId::Reshuffle) {
        // Drops a booster that was being aimed before the reshuffle is used.
        aim(PropId::None);
        view_.useProp(id);
        return false;
    }
    // A refused id leaves the present aim as it was.
    if (id == PropId::None || !interactions_.contains(id)) return false;
    aim(id);
    return true;
}

void InteractionController::onUsePropCancel() {
    aim(PropId::None);
    if (BoardViewScreen* screen = view_.screen()) screen->clearBlackBottom();
}

void InteractionController::onInteractionComplete(IntCoord first, IntCoord second) {
    // Kept aside because `aim` resets it. Normal play is back before the move or the booster
    // starts.
    const PropId booster = aimed_;
    aim(PropId::None);
    if (booster == PropId::None) {
        view_.logic().trySwapItem(first, second);
    } else {
        view_.useProp(booster, first, second);
    }
}

void InteractionController::aim(PropId id) {
    // The interaction being left must hear this, so it comes before the key changes.
    getCurrentInteraction().onExit();
    aimed_ = id;
}
