#pragma once

#include "board/flow/GameState.h"

class GameBoardActionDataSet;

/// Plays the records of the booster list. A booster acts when its animation's time is up, and the turn goes on to
/// falling and matching; after a reshuffle the board goes straight back to the player.
class UsePropState : public GameState {
public:
    using GameState::GameState;

    void update(float dt) override;

private:
    void runGamePropsActionLogic(GameBoardActionDataSet& record);
};
