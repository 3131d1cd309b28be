#pragma once

class BoardCells;
class GameBoardActionDataSet;

/// Plays the destruction plans: specials that go off, alone and in pairs.
class PlanViewAction {
public:
    /// For every plan, every frame.
    static void runViewAction(BoardCells& cells, GameBoardActionDataSet& plan);
};
