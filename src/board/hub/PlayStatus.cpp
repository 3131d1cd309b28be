// GameBoardLogic: moves, the end of a turn, and the end of the level.

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/flow/StateMachine.h"
#include "board/modes/GameMode.h"
#include "board/rules/falling/ProductItemLogic.h"
#include "board/rules/matching/ScoreCountLogic.h"
#include "board/rules/matching/SwapItemLogic.h"

namespace {

constexpr float kBonusDelay = 0.8f;
constexpr float kBossBonusDelay = 3.0f;
constexpr float kBonusCountInterval = 0.05f;
constexpr int kBonusPerMove = 1500;
constexpr int kSettleBonusPerMove = 1700;

// A plain piece gives 10, a line or wrap piece 200 and a colour bomb 300. Unused cells and items
// that are not pieces give nothing.
int settleBonusOf(const GameItemData& item) {
    constexpr int kForPlainPiece = 10;
    constexpr int kForLineOrWrap = 200;
    constexpr int kForColourBomb = 300;

    if (!item.isUsed || !item.is(GameItemType::Piece)) return 0;
    if (item.special == Special::None) return kForPlainPiece;
    if (item.special == Special::ColourBomb) return kForColourBomb;
    return isLineOrWrap(item.special) ? kForLineOrWrap : 0;
}

}  // namespace

bool GameBoardLogic::SwapedItemAndMatch(IntCoord a, IntCoord b, bool doSwap) {
    // The pair is in place while the swap logic runs. It outlives the call only if the swap stands
    // and was really made, so a mere trial with `doSwap` false clears it.
    lastSwapPair = {a, b};
    const bool stands = SwapItemLogic::SwapedItemAndMatch(*this, a, b, doSwap);
    if (stands && doSwap) {
        useMoves();
    } else {
        lastSwapPair.reset();
    }
    return stands;
}

void GameBoardLogic::useMoves() {
    ++stepCount;
    gameMode->useMove();
    ProductItemLogic::addStep(*this);
    resetStepRecords();
}

void GameBoardLogic::resetStepRecords() {
    playerMoved = true;
    venomDestroyedInStep = false;
}

void GameBoardLogic::refreshComplete() {
    // The combo and the per-turn records are closed whatever the status is. Only the decision
    // about the end of the level is limited to a level in play.
    ScoreCountLogic::endCombo(*this);
    playerMoved = false;
    producedInTurn = 0;
    portalsToReopen = true;
    if (gamePlayStatus != GamePlayStatus::Playing) return;

    const bool levelOver = gameMode->forceEnd || gameMode->reachEndCondition();
    // The state machine hears whether play goes on before the status changes, because ending the
    // level runs the mode's win or fail handling straight away.
    stateMachine->afterRefreshStable(!levelOver);
    if (levelOver) setGamePlayStatus(GamePlayStatus::Ended);
}

void GameBoardLogic::setGamePlayStatus(GamePlayStatus status) {
    // Asking for the current status again does nothing, so its handler does not run twice in a
    // row. Playing returns early and leaves the waiting operation alone. The other statuses run
    // their handler first and are stored last, so a status that a handler sets through a nested
    // call is overwritten by the outer one.
    if (status == gamePlayStatus) return;
    switch (status) {
        case GamePlayStatus::Playing: gamePlayStatus = status; return;
        case GamePlayStatus::Ended: endPlay(); break;
        case GamePlayStatus::Bonus:
            timers.after(gameModeId == GameModeId::Boss ? kBossBonusDelay : kBonusDelay, [this] { startBonus(); });
            break;
        case GamePlayStatus::Passed:
        case GamePlayStatus::Reported: reportPassed(); break;
        case GamePlayStatus::Failed: fail(); break;
        case GamePlayStatus::NotStarted: break;
    }
    stopWaitingOperation();
    gamePlayStatus = status;
}

void GameBoardLogic::endPlay() {
    screen().setAllTouchEnable(false);
    if (gameMode->reachTarget()) {
        // Kept now because the bonus countdown later takes `moveCount` down to 0.
        winMoveCount = moveCount;
        setGamePlayStatus(GamePlayStatus::Bonus);
    } else {
        fail();
    }
}

void GameBoardLogic::fail() {
    // A mode that offers no revive answers `afterFail` by asking for the failed status, which leads back here.
    if (failing_) return;
    failing_ = true;
    gameMode->afterFail();
    failing_ = false;
}

void GameBoardLogic::startBonus() {
    // The points are added at once. Counting the moves down is only for show.
    ScoreCountLogic::addScoreToTotal(*this, moveCount * kBonusPerMove);
    screen().refreshScore();
    countBonusMoveDown();
    screen().showBonusTime([this] { setGamePlayStatus(GamePlayStatus::Passed); });
}

void GameBoardLogic::countBonusMoveDown() {
    // Each call plans the next one, so 20 moves take about a second at 0.05 s apiece. The chain
    // ends by itself once `moveCount` is 0, also when `settle` empties it in between.
    timers.after(kBonusCountInterval, [this] {
        if (moveCount <= 0) return;
        screen().setMoveCountCallback(--moveCount);
        countBonusMoveDown();
    });
}

void GameBoardLogic::reportPassed() {
    // Both Passed and Reported lead here, and the flag lets the screen hear of the pass only once.
    if (std::exchange(passReported_, true)) return;
    screen().passLevel(totalScore);
}

void GameBoardLogic::settle() {
    // The moves are taken out even if the pass was already reported, but then they earn nothing.
    // Otherwise 3 moves left add 5100 points, and each item on the board adds its own bonus.
    const int movesLeft = std::exchange(moveCount, 0);
    if (passReported_) return;

    totalScore += movesLeft * kSettleBonusPerMove;
    for (const GameItemData& item : gameItemMap) totalScore += settleBonusOf(item);
    setGamePlayStatus(GamePlayStatus::Reported);
    stateMachine->changeState(GameStateId::FallingMatch);
    stateMachine->afterRefreshStable(true);
}

void GameBoardLogic::resurrect(int moves) {
    moveCount = moves;
    // Without a real screen there is no flight to wait for, so only the move count changes and
    // play is not resumed from here.
    if (uiFormGame_ == &noScreen_) return;

    screen().playReviveFlight([this] {
        screen().setMoveOrTimeCountCallback(moveCount);
        screen().usePrevProp([this] { resumePlay(); });
    });
}

void GameBoardLogic::resumePlay() {
    // Set directly and before `refreshComplete`, which returns early unless the status is Playing.
    // That call checks the end condition again, so a level that is still over ends anew.
    gamePlayStatus = GamePlayStatus::Playing;
    screen().setAllTouchEnable(true);
    refreshComplete();
    services_.countRevive();
}
