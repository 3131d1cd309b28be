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
    // A run of lamps and lasting pieces stays on the board. Matched anew at every look, it would keep the dandelions
    // beside it ripe, and each of their flights asks for another look.
    std::vector<IntCoord> starts(kAllCells.begin(), kAllCells.end());
    std::erase_if(starts, [&](IntCoord pos) { return !board.itemAt(pos).canBeMixToSpecialByMatch(); });
    return MatchItemLogic::checkMatchesAt(board, starts);
}
