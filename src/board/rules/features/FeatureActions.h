#pragma once

class GameBoardLogic;
struct GameBoardActionDataSet;

/// The logic half of the records that `GameExtandPlayLogic` queues.
class FeatureActions {
public:
    /// The write into the model that goes with starting a record, if its type has one: a crystal's new colour,
    /// the hit on a collected piece or crown, a conveyor portal's exit. Whoever starts the record calls this.
    static void onStart(GameBoardLogic& board, GameBoardActionDataSet& action);

    /// One frame of the running record in slot `index` of the general list, which this may delete.
    /// Records of other types are left alone.
    static void step(GameBoardLogic& board, GameBoardActionDataSet& action, int index);
};
