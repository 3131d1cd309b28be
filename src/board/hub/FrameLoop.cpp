// GameBoardLogic: one frame of a level.

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/flow/StateMachine.h"
#include "board/hub/GameBoardActionRunner.h"
#include "board/modes/GameMode.h"
#include "board/rules/falling/FallingItemExecutorLogic.h"
#include "board/rules/falling/FallingItemLogic.h"
#include "board/rules/hits/DestroyItemLogic.h"
#include "board/rules/matching/ItemHalfStableCheckLogic.h"
#include "board/rules/matching/MatchItemLogic.h"
#include "board/rules/matching/ScoreCountLogic.h"
#include "board/rules/plans/DestructionPlanLogic.h"

namespace {

/// The end-of-turn chain waits for its own records, through their callbacks. The turn must wait for the others too:
/// the general list stands still between turns, so gold floor left on it would miss the end check and bar boosters.
bool hasUnawaitedAction(const ActionList& list) {
    bool found = false;
    list.forEach([&found](const GameBoardActionDataSet& record) { found |= !record.callback; });
    return found;
}

}  // namespace

void GameBoardLogic::onGameInit() {
    gameMode->onGameInit();
}

void GameBoardLogic::updateGame(float seconds) {
    for (ActionList* list : {&gameActionList, &destructionPlanList, &destroyActionList, &swapActionList,
                             &propActionList, &fallingActionList}) {
        list->sweep();
    }
    timers.tick();
    hint.tick();
    stateMachine->update(seconds);
    gameMode->update(seconds);
}

void GameBoardLogic::fallingMatchUpdate(float) {
    gameActionList.forEach(
        [this](GameBoardActionDataSet& record) { GameBoardActionRunner::runGameItemAction(*this, record); });
    if (needCheckFalling) checkBoard();
    tryStableHandle();
}

void GameBoardLogic::checkBoard() {
    // A match does not count as motion by itself: the destroy records that it leaves do.
    bool inMotion = DestructionPlanLogic::update(*this);
    ItemHalfStableCheckLogic::checkAllMap(*this);
    MatchItemLogic::checkPossibleMatch(*this);
    inMotion |= DestroyItemLogic::update(*this);
    if (!fallingPaused) {
        inMotion |= FallingItemLogic::FallingGameItemCheck(*this);
        inMotion |= FallingItemExecutorLogic::update(*this);
        ItemHalfStableCheckLogic::checkElasticAnimation(*this);
    }
    inMotion |= hasUnawaitedAction(gameActionList);
    stableHandled = false;
    boardStable = !inMotion;
    needCheckFalling = inMotion;
}

void GameBoardLogic::tryStableHandle() {
    if (!boardStable || stableHandled) return;
    stableHandled = true;
    boardStableHandler();
}

void GameBoardLogic::boardStableHandler() {
    stateMachine->boardStableHandler();
}

void GameBoardLogic::updateFallingAndBlockStatus() {
    if (!blockerChanged) return;
    FallingItemLogic::updateHelpMapByDeleteBlock(*this);
    blockerChanged = false;
}

std::vector<IntCoord> GameBoardLogic::getMatchCoords(IntCoord pos) const {
    std::vector<IntCoord> cells;
    std::ranges::copy_if(kAllCells, std::back_inserter(cells),
                         [&](IntCoord cell) { return matchGroupMap[cell] == matchGroupMap[pos]; });
    return cells;
}

void GameBoardLogic::addScoreAction(int score, IntCoord pos, float delay) {
    if (score < 1) return;
    ScoreCountLogic::addScoreToTotal(*this, score);
    addGameAction(GameBoardActionDataSet::create(GameItemActionType::Score, delay, pos)).intParam = score;
}
