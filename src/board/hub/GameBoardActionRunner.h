#pragma once

class GameBoardActionDataSet;
class GameBoardLogic;

/// The logic half of the general list. A record waits until the view has started it; from then on it is counted
/// down, and the step of its type runs each frame until that step removes it or the count runs out.
class GameBoardActionRunner {
public:
    /// One frame of one record.
    static void runGameItemAction(GameBoardLogic& board, GameBoardActionDataSet& record);
};
