#pragma once

class GameBoardActionDataSet;
class GameBoardLogic;

/// The logic half of the records that `GameExtandPlayLogic` queues: what is left to change on the board once the view
/// has played them.
class FeatureActions {
public:
    /// The change that goes with starting a record, if its type has one: a crystal's new colour, the hit on a
    /// collected piece or a crown, the exit of a conveyor portal.
    static void onStart(GameBoardLogic& board, GameBoardActionDataSet& record);

    /// One frame of a running record of the general list, which this may remove. Other types are left alone.
    static void step(GameBoardLogic& board, GameBoardActionDataSet& record);
};
