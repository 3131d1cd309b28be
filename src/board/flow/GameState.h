#pragma once

#include <optional>

#include "board/flow/StateMachine.h"

/// One of the four things a board in play can be doing. See `StateMachine`.
class GameState {
public:
    explicit GameState(GameBoardLogic& board) : board_(board) {}
    virtual ~GameState() = default;

    virtual void update(float /*dt*/) {}
    virtual void onEnter() {}
    virtual void onExit() {}

    virtual void afterRefreshStable(bool /*playOn*/) {}
    virtual void boardStableHandler() {}
    virtual void startSwapHandler() {}

    /// The state that this one has asked to give way to, if any.
    std::optional<GameStateId> checkTransition() const { return requested_; }
    void clearRequest() { requested_.reset(); }

protected:
    GameBoardLogic& getBoardLogic() const { return board_; }
    void request(GameStateId next) { requested_ = next; }

private:
    GameBoardLogic& board_;
    std::optional<GameStateId> requested_;
};
