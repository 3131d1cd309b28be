#pragma once

class GameBoardLogic;
struct IntCoord;

/// What an item does on arriving in a cell.
enum class Landing { Lands = 0, FallsOn = 1, WaitsForPortal = 2 };

/// Gravity: cuts the board into falling columns, works out where each cell is fed from, and starts the falls.
/// An item moves one cell at a time; `FallingItemExecutorLogic` carries it there.
class FallingItemLogic {
public:
    /// Rebuilds the falling columns and the help map. They don't follow the board by themselves: call this
    /// after changing tiles, blockers, fences, portals or producers.
    static void preUpdateHelpMap(GameBoardLogic& board);
    static void updateHelpMapByDeleteBlock(GameBoardLogic& board) { preUpdateHelpMap(board); }

    /// Starts an item towards every empty cell that can be fed now. Returns whether any started.
    static bool FallingGameItemCheck(GameBoardLogic& board);

    static Landing checkStopFallingDown(const GameBoardLogic& board, IntCoord pos);
};
