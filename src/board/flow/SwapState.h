#pragma once

#include "board/flow/GameState.h"

class GameBoardActionDataSet;

/// Plays the player's swap. The pieces slide first and the board is asked afterwards: if the swap stands the turn goes
/// on to falling and matching, and if not they slide back.
class SwapState : public GameState {
public:
    using GameState::GameState;

    void update(float dt) override;

private:
    void runSwapActionLogic(GameBoardActionDataSet& record);
    void swapBack(const GameBoardActionDataSet& record, float frames);
    void playOn(GameBoardActionDataSet& record);
};
