#pragma once

class BoardCells;

/// Hands the sprites of the items that have just begun to fall over to their new cells. The fall itself is the board's:
/// the cells follow their items' offsets.
class BoardViewPass {
public:
    /// For all the new records of the falling list at once, since one item leaves the cell that the next one enters.
    static void runGameItemActionPass(BoardCells& cells);
};
