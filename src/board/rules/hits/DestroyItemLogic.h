#pragma once

class GameBoardActionDataSet;
class GameBoardLogic;

/// Removes things from the board: decides the fate of matched and hit items, and steps the destroy list, whose records
/// each take away one item, layer or cover once the view has shown it breaking.
class DestroyItemLogic {
public:
    /// One frame. Returns whether anything is being destroyed.
    static bool update(GameBoardLogic& board);

    /// The logic half of one record, which may remove it from the list.
    static void runLogicAction(GameBoardLogic& board, GameBoardActionDataSet& record);
};
