#pragma once

#include "board/GameBoardLogic.h"
#include "board/flow/GameState.h"
#include "board/flow/StableStateMachine.h"

/// Pieces match, break and fall. Each time they come to rest, the end-of-turn chain takes a step.
class FallingMatchState : public GameState {
public:
    explicit FallingMatchState(GameBoardLogic& board) : GameState(board), chain_(board) {}

    void update(float dt) override { getBoardLogic().fallingMatchUpdate(dt); }
    void boardStableHandler() override { chain_.onEnter(); }

    void afterRefreshStable(bool playOn) override {
        if (playOn) request(GameStateId::Waiting);
        chain_.onExit();
    }

private:
    StableStateMachine chain_;
};
