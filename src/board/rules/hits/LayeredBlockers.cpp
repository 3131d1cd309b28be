/*
 * Lowers dig blocks and jewels level by level, and carries out what an item's destruction sets
 * off. Both dig functions work out the points, then share one helper that lowers the level and
 * adds a destroy record, whose end in `DestroySteps.cpp` empties the cell.
 */
#include "board/GameBoardLogic.h"
#include "board/rules/features/GameExtandPlayLogic.h"
#include "board/rules/hits/Damage.h"

namespace {

constexpr int kDigFrames = 18;

/// Returns whether the block is gone.
bool digOneLevel(GameBoardLogic& board, IntCoord pos, int& level, GameItemActionType type, int score) {
    // `level` refers to the item's own field. From 2 it drops to 1 and the block stays; from 1 it
    // drops to 0 and the item is marked destroyed.
    const bool gone = --level == 0;
    if (gone) board.itemAt(pos).addItemStatus(GameItemStatusType::Destroyed);
    board.addScoreAction(score, pos, 1);
    damage::addRecord(board, type, kDigFrames, pos).flagParam = gone;
    return gone;
}

// A scale of 0 means the plain base value, not zero points; only `noScore` gives those.
int digScore(int base, float scale, bool noScore) {
    if (noScore) return 0;
    return scale == 0 ? base : points::scaled(base, scale);
}

}  // namespace

void GameExtandPlayLogic::itemDestroyHandler(GameBoardLogic& board, IntCoord pos) {
    const GameItemData& item = board.itemAt(pos);
    if (item.is(GameItemType::Snow)) {
        damage::snow(board, pos, 1, 0);
    } else if (item.is(GameItemType::DigJewel) && board.gameModeId == GameModeId::DigMove) {
        decreaseDigJewel(board, pos, 1, false);
        board.setTargetNumber(order::kDigJewel, board.digJewelCount, cellCentre(pos));
    }
}

void GameExtandPlayLogic::decreaseDigJewel(GameBoardLogic& board, IntCoord pos, float scale, bool noScore) {
    const int score = digScore(points::kDigJewel, scale, noScore);
    if (digOneLevel(board, pos, board.itemAt(pos).digJewelLevel, GameItemActionType::DigJewel, score))
        --board.digJewelCount;
}

void GameExtandPlayLogic::decreaseDigGround(GameBoardLogic& board, IntCoord pos, float scale, bool noScore) {
    const int score = digScore(points::kBlocker, scale, noScore);
    digOneLevel(board, pos, board.itemAt(pos).digGroundLevel, GameItemActionType::DigGround, score);
}
