/*
 * Picks one of the moves that are possible now and shows it after a wait, then again each time the
 * wait runs out. Stopping clears both the wait and the marks, and a new start does this first, so
 * marks of an earlier move do not linger.
 */
#include "board/hub/MoveHint.h"

#include "board/GameBoardLogic.h"
#include "board/ports/BoardSounds.h"
#include "board/rules/matching/SwapItemLogic.h"

namespace {

constexpr int kIntervalFrames = static_cast<int>(8.5f * kFramesPerSecond);

}  // namespace

void MoveHint::startEliminateAdvise() {
    stopEliminateAdvise();
    const auto moves = SwapItemLogic::calculatePossibleSwap(board_);
    if (moves.empty()) return;

    const PossibleMove& move = board_.services().looks().pick(moves);
    cells_ = move.cells;
    direction_ = move.delta;
    framesToShow_ = kIntervalFrames;
}

void MoveHint::stopEliminateAdvise() {
    framesToShow_ = 0;
    hideEliminateAdvise();
}

void MoveHint::showEliminateAdvise() {
    if (board_.services().isTutorialRunning()) return;
    for (const IntCoord& cell : cells_) {
        // Compares addresses, not values, so the loop must take its cells by reference.
        const bool isLast = &cell == &cells_.back();
        board_.view().showAdviseEffect(cell, isLast ? direction_ : -direction_, isLast);
    }
    board_.services().playSound(sound::kHint);
}

void MoveHint::hideEliminateAdvise() {
    for (IntCoord cell : cells_) board_.view().stopAdviseEffect(cell);
    cells_.clear();
    direction_ = kNoCell;
}

void MoveHint::tick() {
    if (!adviseShown() || --framesToShow_ > 0) return;
    framesToShow_ = kIntervalFrames;
    showEliminateAdvise();
}
