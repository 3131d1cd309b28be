#pragma once

#include <functional>

#include "board/GameBoardLogic.h"

/// Queues a feature's record on the general list. It calls `done` when it ends, which by default is up to the view.
inline GameBoardActionDataSet& queueFeature(GameBoardLogic& board, GameItemActionType type,
                                            const std::function<void()>& done, IntCoord first,
                                            IntCoord second = kNoCell, float delay = kWaitForView) {
    GameBoardActionDataSet& record = board.addGameAction(GameBoardActionDataSet::create(type, delay, first, second));
    record.callback = done;
    return record;
}
