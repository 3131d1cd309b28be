#pragma once

class GameBoardActionDataSet;
class GameBoardView;

/// Plays the records of the destroy list: pieces that burst, and blockers, covers and floors that take a hit.
class DestroyViewAction {
public:
    /// For a new record.
    static void runViewAction(GameBoardView& view, GameBoardActionDataSet& record);
};
