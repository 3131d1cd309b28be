/*
 * Runs the booster records down and applies each one's effect when its time is up, leaving the
 * state once the list is empty.
 */
#include "board/flow/UsePropState.h"

#include "board/GameBoardLogic.h"
#include "board/flow/PropEffects.h"

void UsePropState::update(float) {
    GameBoardLogic& board = getBoardLogic();
    // With nothing to play, no record would ever lead out of this state.
    if (board.propActionList.empty()) {
        board.setNeedCheckFalling();
        return request(GameStateId::FallingMatch);
    }
    board.propActionList.forEach([&](GameBoardActionDataSet& record) {
        runGamePropsActionLogic(record);
        if (board.propActionList.holds(record)) board.view().playPropAction(record);
    });
}

void UsePropState::runGamePropsActionLogic(GameBoardActionDataSet& record) {
    GameBoardLogic& board = getBoardLogic();
    const bool isFlight = record.is(GameItemActionType::ReshuffleFlight);
    // The test comes before the countdown, so a count that runs out in this frame takes effect in
    // the next.
    if (!record.isFinished() && !(isFlight && record.isOver())) {
        record.countDown();
        return;
    }

    // `apply` still reads the record after this, so `remove` must not destroy it at once.
    board.propActionList.remove(record);
    if (!isFlight) {
        PropEffects::apply(board, record);
        board.setNeedCheckFalling();
    }
    // With several records on the list, the last to end decides where play goes.
    if (board.propActionList.empty()) request(isFlight ? GameStateId::Waiting : GameStateId::FallingMatch);
}
