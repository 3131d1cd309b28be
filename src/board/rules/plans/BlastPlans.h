#pragma once

class GameBoardActionDataSet;
class GameBoardLogic;

/// One frame each of the blasts. They pass over items that have not come half way into their cell.
class BlastPlans {
public:
    /// A row or column blast travels a cell a frame to both sides. A coin stops it on its side.
    static void stepLine(GameBoardLogic& board, GameBoardActionDataSet& plan);
    /// A wrap hits every cell within two steps at once.
    static void stepWrap(GameBoardLogic& board, GameBoardActionDataSet& plan);
    /// Two wraps hit every cell within three steps, just before their countdown ends.
    static void stepWrapWithWrap(GameBoardLogic& board, GameBoardActionDataSet& plan);
};
