#pragma once

class GameBoardActionDataSet;
class GameBoardLogic;

/// One frame each of the colour bomb's plans. They are slow: each goes through phases that wait for its animation.
class ColourBombPlans {
public:
    /// Alone or with a plain piece: holds every piece of one colour, sends each a beam, then strikes them all.
    static void stepColourBomb(GameBoardLogic& board, GameBoardActionDataSet& plan);
    /// With another special: turns every piece of its colour into that special, then sets them off one by one.
    static void stepSpread(GameBoardLogic& board, GameBoardActionDataSet& plan);
    /// Turns one target of a spread.
    static void stepSpreadFlight(GameBoardLogic& board, GameBoardActionDataSet& plan);
    /// With another colour bomb: holds all falling while a wave sweeps the board.
    static void stepBombWithBomb(GameBoardLogic& board, GameBoardActionDataSet& plan);
    /// Empties the cell of a spent bomb. Unlike the others, called in every state of the record.
    static void stepCleanUp(GameBoardLogic& board, GameBoardActionDataSet& plan);
};
