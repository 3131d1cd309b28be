#include "board/rules/matching/ItemHalfStableCheckLogic.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/ports/BoardSounds.h"
#include "board/rules/matching/MatchItemLogic.h"

namespace {

constexpr int kHighestLandingSound = 5;

}  // namespace

bool ItemHalfStableCheckLogic::checkAllMap(GameBoardLogic& board) {
    bool landed = false;
    for (GameItemData& item : board.gameItemMap) {
        if (item.itemStatus != GameItemStatusType::Landed) continue;
        item.itemStatus = GameItemStatusType::Idle;
        board.addNeedCheckMatchPoint(item.position);
        landed = true;
    }
    return landed;
}

void ItemHalfStableCheckLogic::checkElasticAnimation(GameBoardLogic& board) {
    for (const GameItemData& item : board.gameItemMap) {
        if (item.itemStatus != GameItemStatusType::Landed) continue;
        board.view().playElasticEffect(item.position);
        board.services().playSound(sound::landing(std::min(board.comboCount, kHighestLandingSound)));
    }
}

bool ItemHalfStableCheckLogic::checkAllMapWithNoMove(GameBoardLogic& board) {
    return MatchItemLogic::checkMatchesAt(board, kAllCells);
}
