#pragma once

class BoardCells;
class BoardFrame;

/// How a board comes and goes. Both start the cells' fades, and return the seconds after which the game may go on.
class BoardSweep {
public:
    /// From the middle outwards.
    static float showOpening(BoardCells& cells, const BoardFrame& frame);
    /// From a corner or from one of the shorter sides, drawn at random.
    static float showClosing(BoardCells& cells, BoardFrame& frame);
};
