/*
 * Looks for a move once the end-of-turn chain is through, and hands the turn back at once if there
 * is one. Otherwise the model is rearranged first, and the banner and the flights then show what
 * has already happened.
 */
#include "board/flow/NeedRefreshState.h"

#include "board/GameBoardLogic.h"
#include "board/flow/RefreshItemLogic.h"
#include "board/modes/GameMode.h"

namespace {

constexpr float kBannerSeconds = 1;

}  // namespace

void NeedRefreshState::tryRefresh() {
    if (!RefreshItemLogic::checkNeedRefresh(board_)) return refreshComplete();
    if (!RefreshItemLogic::tryRefresh(board_)) return endLevel();

    reshuffling_ = true;
    board_.screen().playRefreshEffect();
    board_.timers.after(kBannerSeconds, [this] { startFlights(); });
}

void NeedRefreshState::startFlights() {
    // The count is set only when this call returns, so the callbacks must come later, as the
    // flights finish.
    flightsLeft_ = RefreshItemLogic::runRefreshAction(board_, false, [this] {
        if (--flightsLeft_ == 0) refreshComplete();
    });
    // Without a flight no callback would ever end the turn.
    if (flightsLeft_ == 0) refreshComplete();
}

void NeedRefreshState::refreshComplete() {
    reshuffling_ = false;
    board_.refreshComplete();
}

void NeedRefreshState::endLevel() {
    GameMode& mode = *board_.gameMode;
    // Having no move left does not fail a player who has met the target.
    if (mode.reachTarget()) {
        mode.forceEnd = true;
        return refreshComplete();
    }
    mode.failReason = fail_reason::kRefresh;
    board_.setGamePlayStatus(GamePlayStatus::Failed);
}
