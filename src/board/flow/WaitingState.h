#pragma once

#include "board/GameBoardLogic.h"
#include "board/flow/GameState.h"

/// The board is at rest and takes the player's input.
class WaitingState : public GameState {
public:
    using GameState::GameState;

    void onEnter() override { getBoardLogic().startWaitingOperation(); }
    void onExit() override { getBoardLogic().stopWaitingOperation(); }

    /// Input stops at once, so that no second swap is queued before the swap state is entered.
    void startSwapHandler() override {
        getBoardLogic().stopWaitingOperation();
        request(GameStateId::Swap);
    }
};
