/*
 * Keeps the move count on the board and sends each change made here to the screen.
 */
#include "board/modes/MoveMode.h"

#include "board/GameBoardLogic.h"

namespace {

constexpr int kFewMovesLeft = 5;

}  // namespace

void MoveMode::useMove() {
    getAddSteps(-1);
    // An exact match, so the effect plays on the step from 6 to 5 and not again at 4.
    if (board().moveCount == kFewMovesLeft) board().screen().playRemainFiveMoveEffect();
}

bool MoveMode::reachEndCondition() {
    return board().moveCount < 1;
}

void MoveMode::afterFail() {
    board().screen().popupFormRevive();
}

void MoveMode::getAddSteps(int moves) {
    board().moveCount = std::max(0, board().moveCount + moves);
    board().screen().setMoveOrTimeCountCallback(board().moveCount);
}
