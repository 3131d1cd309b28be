/*
 * Advances one record of the general list by one frame and carries out what its type does to the
 * board. Flights, locks and gold floor wait until the record is over, a freed area breaks in its
 * first step, and the remaining types go to `FeatureActions`. Whatever the type, a record whose
 * count has run out is taken off the list.
 */
#include "board/hub/GameBoardActionRunner.h"

#include "board/GameBoardLogic.h"
#include "board/ports/BoardSounds.h"
#include "board/rules/falling/FallingItemLogic.h"
#include "board/rules/features/FeatureActions.h"
#include "board/rules/hits/BombItemLogic.h"
#include "board/rules/hits/SpecialCoverLogic.h"

namespace {

/// A freed sea animal takes everything above it along.
void destroyArea(GameBoardLogic& board, GameBoardActionDataSet& record) {
    // Both corners are included: from (2, 3) to (4, 4) this covers six cells. `firstPos` must be
    // the upper left one, or the loops do nothing.
    for (int row = record.firstPos.row; row <= record.secondPos.row; ++row) {
        for (int col = record.firstPos.col; col <= record.secondPos.col; ++col) {
            SpecialCoverLogic::specialCoverLightUpAtPos(board, {row, col}, 1, UnderCoins::Yes);
            BombItemLogic::tryCoverByBomb(board, {row, col}, {});
            SpecialCoverLogic::specialCoverAtPos(board, {row, col}, {.around = Around::AllSides});
        }
    }
    board.cellAt(record.firstPos).seaAnimal = SeaAnimalKind::None;
    board.view().clearSeaAnimal(record.firstPos);
    board.services().playSound(sound::kSeaAnimalCollected);
    // Removing the record in its first step makes sure that the area breaks only once.
    board.gameActionList.remove(record);
    board.setNeedCheckFalling();
}

// For records that the end-of-turn chain waits for: `complete` tells it that the work is done,
// which a bare removal would not.
void endFlight(GameBoardLogic& board, GameBoardActionDataSet& record) {
    record.complete();
    board.gameActionList.remove(record);
}

void placeLock(GameBoardLogic& board, GameBoardActionDataSet& record) {
    GameItemData& item = board.itemAt(record.firstPos);
    item.addLock();
    item.needUpdate = true;
    board.cellAt(record.firstPos).isBlocked = true;
    // The ways of falling are worked out anew only after the cell is marked as blocked, and the
    // record completes last, so that whatever follows finds the lock in place.
    FallingItemLogic::preUpdateHelpMap(board);
    endFlight(board, record);
}

void layGoldFloor(GameBoardLogic& board, GameBoardActionDataSet& record) {
    GameBoardData& cell = board.cellAt(record.firstPos);
    cell.goldFloor = TileConst::GoldFloor;
    cell.needUpdate = true;
    board.tryDoOrderList(record.firstPos, order::kGoldFloor);
    // No `complete` here: a record without a callback holds up the end of the turn just by being
    // on the list, so the order above is counted in time.
    board.gameActionList.remove(record);
}

void runStep(GameBoardLogic& board, GameBoardActionDataSet& record) {
    switch (record.itemAction()) {
        case GameItemActionType::DestroyArea: destroyArea(board, record); break;
        case GameItemActionType::ReshuffleFlight:
        case GameItemActionType::FurballTransfer:
            if (record.isOver()) endFlight(board, record);
            break;
        case GameItemActionType::PlaceLock:
            if (record.isOver()) placeLock(board, record);
            break;
        case GameItemActionType::LayGoldFloor:
            if (record.isOver()) layGoldFloor(board, record);
            break;
        default: FeatureActions::step(board, record); break;
    }
}

}  // namespace

void GameBoardActionRunner::runGameItemAction(GameBoardLogic& board, GameBoardActionDataSet& record) {
    if (record.countDown()) runStep(board, record);
    if (!record.isFinished()) return;

    if (record.is(GameItemActionType::Merge)) {
        // The merged piece may complete a run where it stands, so its cell is put up for matching
        // and the loop is woken to look at it.
        board.addNeedCheckMatchPoint(record.firstPos);
        board.setNeedCheckFalling();
    }
    board.gameActionList.remove(record);
}
