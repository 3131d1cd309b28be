/*
 * Turns touches into a chosen cell or pair of cells, which goes to the controller; the controller
 * then decides what is done with it. Normal play and the forced swap remember the cell where the
 * touch began and wait for the finger to reach another. A booster for one cell decides on the
 * first touch. While aiming, a touch off the board cancels, and a refused cell shows a text and
 * leaves the booster aimed.
 */
#include "board_view/input/Interactions.h"

#include <utility>

#include "board/GameBoardLogic.h"
#include "board_view/BoardCells.h"
#include "board_view/GameBoardView.h"
#include "board_view/effects/CellEffects.h"
#include "board_view/effects/PropsView.h"
#include "board_view/input/InteractionController.h"
#include "tiles/TileSprite.h"

void NormalSwapInteraction::handleTouchBegin(engine::Vec2 point) {
    // A piece still held from an earlier touch shrinks back first, so no more than one is swollen.
    letGo();
    const GameBoardLogic& board = view_.logic();
    const IntCoord cell = view_.touchAt(point);
    if (!board.isItemInTile(cell) || !board.isItemCanMoved(cell)) return;

    pressed_ = cell;
    CellEffects::playAnimalTouchEffect(view_.cells().at(cell), CellEffects::Touch::Pressed);
    TileSprite* sprite = view_.cells().getTileSprite(cell, ItemSpriteType::Item);
    if (sprite && sprite->getKind() == TileConst::Ingredient && sprite->isIdle()) sprite->active();
}

void NormalSwapInteraction::handleTouchMove(engine::Vec2 point) {
    GameBoardLogic& board = view_.logic();
    const IntCoord cell = view_.touchAt(point);
    if (pressed_ == kNoCell || cell == pressed_ || !board.isItemInTile(cell)) return;
    if (board.canBeSwaped(pressed_, cell) == SwapVerdict::No) return;

    // Cleared before the controller is told, so one drag asks for one swap and a later `letGo`
    // finds nothing to release.
    const IntCoord first = std::exchange(pressed_, kNoCell);
    CellEffects::playAnimalTouchEffect(view_.cells().at(first), CellEffects::Touch::Dragged);
    controller_.onInteractionComplete(first, cell);
}

void NormalSwapInteraction::letGo() {
    if (pressed_ == kNoCell) return;
    CellEffects::playAnimalTouchEffect(view_.cells().at(std::exchange(pressed_, kNoCell)),
                                       CellEffects::Touch::Released);
}

void CellBoosterInteraction::handleTouchBegin(engine::Vec2 point) {
    const IntCoord cell = view_.touchAt(point);
    if (!view_.logic().isItemInTile(cell)) {
        controller_.onUsePropCancel();
    } else if ((view_.logic().*canUse_)(cell)) {
        controller_.onInteractionComplete(cell);
    } else {
        PropsView::playDisableAnimation(view_, cell);
    }
}

void ForceSwapInteraction::handleTouchBegin(engine::Vec2 point) {
    first_ = kNoCell;
    last_ = view_.touchAt(point);
    if (!view_.logic().isItemInTile(last_)) {
        controller_.onUsePropCancel();
    } else if (view_.logic().isItemCanMoved(last_)) {
        first_ = last_;
    } else {
        PropsView::playDisableAnimation(view_, last_);
    }
}

void ForceSwapInteraction::handleTouchMove(engine::Vec2 point) {
    const GameBoardLogic& board = view_.logic();
    const IntCoord cell = view_.touchAt(point);
    // `last_` is updated inside the test, so a cell is judged when the finger enters it and not
    // again while it stays there. Starting at (2, 2), a refusal at (2, 3) shows once, and again
    // only if the finger leaves and returns.
    if (first_ == kNoCell || std::exchange(last_, cell) == cell || cell == first_ || !board.isItemInTile(cell)) return;

    if (board.canUseForceSwap(first_, cell)) {
        controller_.onInteractionComplete(first_, cell);
    } else if (board.isItemCanMoved(cell)) {
        PropsView::playDisableAnimation(view_, first_);
    } else if (areNeighbours(first_, cell)) {
        PropsView::playDisableAnimation(view_, cell);
    }
}
