#pragma once

#include <vector>

#include "board/model/IntCoord.h"

class GameBoardLogic;

/// Points out a possible move, again and again, while the player hesitates.
class MoveHint {
public:
    explicit MoveHint(GameBoardLogic& board) : board_(board) {}

    /// Chooses a move, if there is one, and starts the wait before it is shown.
    void startEliminateAdvise();
    void stopEliminateAdvise();
    void showEliminateAdvise();
    /// Takes the move off the board but leaves the wait running.
    void hideEliminateAdvise();
    void tick();

    bool adviseShown() const { return framesToShow_ > 0; }
    /// The cells of the match; the last one holds the piece to move.
    const std::vector<IntCoord>& adviseCells() const { return cells_; }
    IntCoord adviseDirection() const { return direction_; }

private:
    GameBoardLogic& board_;
    std::vector<IntCoord> cells_;
    IntCoord direction_;
    int framesToShow_ = 0;
};
