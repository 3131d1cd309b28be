/*
 * Counts down the records of the swap list and acts on each one as it ends. A swap that the board
 * accepts, or a tapped special, leads on to falling and matching. A refused swap is replaced by a
 * record for the way back, and only the end of that returns the board to the player.
 */
#include "board/flow/SwapState.h"

#include "board/GameBoardLogic.h"
#include "board/rules/hits/BombItemLogic.h"

namespace {

constexpr float kSwapBackFrames = 8;
constexpr float kBounceBackFrames = 6;

}  // namespace

void SwapState::update(float) {
    GameBoardLogic& board = getBoardLogic();
    board.swapActionList.forEach([&](GameBoardActionDataSet& record) {
        record.countDown();
        if (record.isFinished()) runSwapActionLogic(record);
        // The step above may have removed or replaced the record, and the view must not play one
        // that has left the list.
        if (board.swapActionList.holds(record)) board.view().playSwapAction(record);
    });
}

void SwapState::runSwapActionLogic(GameBoardActionDataSet& record) {
    GameBoardLogic& board = getBoardLogic();
    switch (record.boardAction()) {
        case GameBoardActionType::Swap:
            if (!board.SwapedItemAndMatch(record.firstPos, record.secondPos, true)) {
                return swapBack(record, kSwapBackFrames);
            }
            board.view().runSwapItemActionComplete(record.firstPos, record.secondPos);
            return playOn(record);
        // A bounce never asks the board for a match: it goes straight to the way back, in 6 frames
        // instead of 8.
        case GameBoardActionType::Bounce: return swapBack(record, kBounceBackFrames);
        case GameBoardActionType::SwapBack: board.swapActionList.remove(record); return request(GameStateId::Waiting);
        case GameBoardActionType::TapFire:
            BombItemLogic::bombItemToChange(board, record.firstPos, board.itemAt(record.firstPos).special,
                                            {.power = 1, .silent = true});
            board.useMoves();
            return playOn(record);
    }
}

void SwapState::swapBack(const GameBoardActionDataSet& record, float frames) {
    getBoardLogic().swapActionList.replace(
        record.listIndex,
        GameBoardActionDataSet::create(GameBoardActionType::SwapBack, frames, record.firstPos, record.secondPos));
}

void SwapState::playOn(GameBoardActionDataSet& record) {
    getBoardLogic().swapActionList.remove(record);
    // `fallingMatchUpdate` skips its checks while this flag is down, as it is once the board has
    // settled.
    getBoardLogic().setNeedCheckFalling();
    request(GameStateId::FallingMatch);
}
