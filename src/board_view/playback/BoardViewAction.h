#pragma once

class GameBoardActionDataSet;
class GameBoardView;

/// Plays the records of the general list: merges, beams, reshuffles and what the board's features do between moves.
class BoardViewAction {
public:
    /// For every record, every frame.
    static void runGameItemAction(GameBoardView& view, GameBoardActionDataSet& record);
    /// One piece of a reshuffle, whose record has been started.
    static void runGameItemActionPassRefreshItemFlying(GameBoardView& view, GameBoardActionDataSet& record);
};
