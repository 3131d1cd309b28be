#pragma once

class GameBoardActionDataSet;
class GameBoardLogic;

/// One frame each of the butterfly's plans. They only send butterflies and land them: see `ButterflyAim`.
class ButterflyPlans {
public:
    /// One butterfly, from its cell or, without one, from the record's `viewPoint`.
    static void stepFlight(GameBoardLogic& board, GameBoardActionDataSet& plan);
    /// A butterfly swapped with a line or wrap special carries it off.
    static void stepPickUp(GameBoardLogic& board, GameBoardActionDataSet& plan);
    /// Two butterflies become three.
    static void stepPair(GameBoardLogic& board, GameBoardActionDataSet& plan);

    /// Hits the record's `secondPos`, or sets off there the special that the butterfly carries.
    /// A butterfly that found no target does nothing.
    static void land(GameBoardLogic& board, const GameBoardActionDataSet& flight);
};
