#pragma once

class BoardCells;
class GameBoardActionDataSet;

/// Plays one cell's share of a belt's move: all that lies on the belt slides to the next cell, or out through one of
/// the belt's portals and in through the other. The record reads `moveOver` once the slide has ended; on a later frame
/// the load is handed to the cell where it ended up, and the record reads `over`.
class ConveyorMove {
public:
    /// The record has been started, so its second cell is the one where the load ends up.
    static void play(BoardCells& cells, GameBoardActionDataSet& record);
    /// For a record that reads `moveOver`.
    static void handOver(BoardCells& cells, GameBoardActionDataSet& record);
};
