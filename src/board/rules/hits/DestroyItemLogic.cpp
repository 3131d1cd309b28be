#include "board/rules/hits/DestroyItemLogic.h"

#include "board/GameBoardLogic.h"
#include "board/rules/hits/BombItemLogic.h"
#include "board/rules/hits/Damage.h"
#include "board/rules/hits/DestroySteps.h"
#include "board/rules/hits/SpecialCoverLogic.h"

namespace {

using Status = GameItemStatusType;

constexpr int kDestroyPieceFrames = 12;

void destroyPiece(GameBoardLogic& board, GameItemData& item) {
    const Status cause = item.itemStatus;
    item.addItemStatus(Status::Destroyed);
    const bool counted = board.tryDoOrderList(item.position, order::pieces(item.color), {.status = cause});
    auto& record = damage::addRecord(board, GameItemActionType::DestroyPiece, kDestroyPieceFrames, item.position);
    record.intParam = static_cast<int>(item.color);
    record.orderFlag = counted;
}

/// A colourless item that was hit waits for the blow on its cell to break it. When no blow is left that could, it gets
/// one now or is let go: it would otherwise keep the board busy for ever.
void releaseStranded(GameBoardLogic& board, GameItemData& item) {
    if (!board.destructionPlanList.empty() || !board.destroyActionList.empty()) return;
    item.itemStatus = Status::Idle;
    SpecialCoverLogic::effectBlockerAt(board, item.position, {});
}

void decideFate(GameBoardLogic& board, GameItemData& item) {
    if (item.color != Colour::None) destroyPiece(board, item);
    if (item.special != Special::None && BombItemLogic::BombItem(board, item.position) != Special::None) return;
    if (item.is(GameItemType::Crown)) {
        item.cleanAnimalLikeData();
    } else if (item.itemStatus != Status::Destroyed) {
        releaseStranded(board, item);
    }
}

/// Returns whether any item is matched or hit.
bool destroyDecision(GameBoardLogic& board) {
    bool found = false;
    for (GameItemData& item : board.gameItemMap) {
        if (!isOneOf(item.itemStatus, Status::Matched, Status::Hit) || item.chest != TileConst::None) continue;
        decideFate(board, item);
        found = true;
    }
    return found;
}

}  // namespace

bool DestroyItemLogic::update(GameBoardLogic& board) {
    const bool decided = destroyDecision(board);
    const bool hasRecords = !board.destroyActionList.empty();
    board.destroyActionList.forEach([&](GameBoardActionDataSet& record) {
        runLogicAction(board, record);
        if (board.destroyActionList.holds(record)) board.view().playDestroyAction(record);
    });
    board.updateFallingAndBlockStatus();
    return decided || hasRecords;
}

void DestroyItemLogic::runLogicAction(GameBoardLogic& board, GameBoardActionDataSet& record) {
    if (record.isRunning()) record.countDown();
    if (!runDestroyStep(board, record)) return;
    record.complete();
    board.destroyActionList.remove(record);
}
