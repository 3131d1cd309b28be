#pragma once

#include <optional>

#include "board/model/IntCoord.h"

class GameBoardLogic;

/// A steady player who looks one move ahead and plays for the level's targets. It neither foresees cascades nor uses
/// boosters, so a level that it wins is one that a person can win.
class Bot {
public:
    struct Move {
        IntCoord from;
        IntCoord to;
    };

    /// The best swap of a board at rest, if it has any. It draws no random number and leaves the board as it was, so
    /// the move can be made in any way: by `GameBoardLogic::trySwapItem`, or by a drag.
    static std::optional<Move> chooseMove(GameBoardLogic& board);
};
