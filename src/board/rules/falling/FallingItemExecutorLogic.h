#pragma once

class GameBoardLogic;

/// Moves falling items frame by frame. An item's data is already in the cell it falls into; its offset
/// shrinks to zero, and then it lands, falls on or waits to pass a portal.
class FallingItemExecutorLogic {
public:
    /// Shows the new falls to the view and steps every fall once. Returns whether there was any.
    static bool update(GameBoardLogic& board);
};
