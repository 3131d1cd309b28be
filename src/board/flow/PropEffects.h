#pragma once

class GameBoardActionDataSet;
class GameBoardLogic;

/// What each booster does to the board. None of them costs a move.
class PropEffects {
public:
    /// Takes a finished record of the booster list.
    static void apply(GameBoardLogic& board, const GameBoardActionDataSet& record);
};
