#pragma once

class GameBoardActionDataSet;
class GameBoardLogic;

/// What changes on the board at the moment a presenter starts to play a record. Every presenter starts the new
/// records of the general and destroy lists through these functions, before it animates them.
class PlaybackLogic {
public:
    /// Sets a record of the general list running. A crystal takes its new colour; a collect floor or a freed crown
    /// hits its item; a conveyor move into a portal gets the exit as its `secondPos`.
    static void startGameAction(GameBoardLogic& board, GameBoardActionDataSet& record);

    /// Sets a record of the destroy list running, and credits ice, grey furballs and rafflesia hits to their targets.
    static void startDestroyAction(GameBoardLogic& board, GameBoardActionDataSet& record);

    /// The force swap's opening animation is over: the pieces now slide, and the swap counts down to its effect.
    static void endForceSwapAnimation(GameBoardActionDataSet& record);
};
