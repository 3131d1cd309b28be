#pragma once

#include "board/modes/GameMode.h"

/// A mode with a limited number of moves. When they run out, the player is offered more.
class MoveMode : public GameMode {
public:
    using GameMode::GameMode;

    void useMove() override;
    bool reachEndCondition() override;
    void afterFail() override;

    /// Gives the player more moves.
    void getAddSteps(int moves);
};
