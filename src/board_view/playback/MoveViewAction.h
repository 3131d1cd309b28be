#pragma once

class GameBoardActionDataSet;
class GameBoardView;

/// Plays what the player has asked for: the records of the swap list and of the booster list. Both take a new record.
class MoveViewAction {
public:
    static void runSwapActionView(GameBoardView& view, GameBoardActionDataSet& record);
    static void runPropsActionView(GameBoardView& view, GameBoardActionDataSet& record);
};
