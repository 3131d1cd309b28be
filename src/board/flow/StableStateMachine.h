#pragma once

#include <cstddef>
#include <optional>

#include "board/flow/NeedRefreshState.h"

class GameBoardLogic;
struct StableState;

/// The end-of-turn chain: the board's features take their turns in a fixed order, with a round of falling and matching
/// after each one that changed something, and the no-move check ends the turn. A few features don't wait for their
/// turn but interrupt the chain whenever the board settles. The states are the rows of two tables in the source file.
class StableStateMachine {
public:
    explicit StableStateMachine(GameBoardLogic& board) : board_(board), needRefresh_(board) {}

    /// The board has settled: runs the first interrupt that has work, or else goes on along the chain.
    void onEnter();
    /// The turn is over.
    void onExit() { next_.reset(); }

private:
    bool interrupt();
    void advance();
    /// Returns whether the state had work to do.
    bool start(const StableState& state);
    void onComplete(const StableState& state);

    GameBoardLogic& board_;
    NeedRefreshState needRefresh_;
    std::optional<std::size_t> next_;  ///< The place in the chain, once this turn's has begun.
    int pending_ = 0;                  ///< The records that the state at work still waits for.
};
