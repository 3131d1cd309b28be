#pragma once

#include <vector>

#include "board/model/CellSet.h"
#include "board/model/TileSide.h"
#include "board/rules/falling/FallingColumn.h"

class GameBoardLogic;

/// The lie of the land for falling: how the board is cut into columns, where each cell is fed from, and which
/// empty cells nothing can reach from above. `FallingItemLogic` decides with these answers.
class FallingColumns {
public:
    // From tiles, blockers, fences, portals and producers alone.

    static void buildFallingColumns(GameBoardLogic& board);
    static bool isPosStartOfColumn(const GameBoardLogic& board, IntCoord pos);
    static int getColumnLength(const GameBoardLogic& board, IntCoord start);
    /// Null for a hole, a blocker or a position off the board.
    static const FallingColumn* getFallingColumnByPos(const GameBoardLogic& board, IntCoord pos);

    /// Needs the columns.
    static FallingSourceType getPosFallingSourceType(const GameBoardLogic& board, IntCoord pos);
    static bool canFallingFromTop(const GameBoardLogic& board, IntCoord pos);
    /// Whether an item may slide in from the upper corner on the left or right `side`.
    static bool canFallingFromCorner(const GameBoardLogic& board, IntCoord pos, TileSide side);
    /// A producer counts only as the topmost feeder of its column.
    static bool isProducerValidInFC(const GameBoardLogic& board, IntCoord pos);

    static bool isAboveSeparated(const GameBoardLogic& board, IntCoord pos);
    static bool isBelowSeparated(const GameBoardLogic& board, IntCoord pos);
    /// Whether nothing can come out of this portal exit, because its entrance is blocked or missing.
    static bool isEnterPortalBlock(const GameBoardLogic& board, IntCoord exit);

    // From the items as they stand now.

    /// On a tile, empty, and with no item on its way in.
    static bool isVacant(const GameBoardLogic& board, IntCoord pos);
    static bool isFallingColumnEmpty(const GameBoardLogic& board, const FallingColumn& column);
    static int getNumFallingColumnEmptyTile(const GameBoardLogic& board, const FallingColumn& column);
    static bool isFallingColumnBelowFull(const GameBoardLogic& board, const FallingColumn& column, int row);
    static int getNumFallingColumnBelowItem(const GameBoardLogic& board, const FallingColumn& column, int row);
    static int getNumFallingColumnBelowTile(const FallingColumn& column, int row) { return column.lastRow() - row; }

    /// The blockers, and the empty cells whose every source is in the set too.
    static CellSet getUnfillableTileMap(const GameBoardLogic& board);
    /// Whether this portal exit is fed by a column that has run dry.
    static bool isPortalExitNeedSlide(const GameBoardLogic& board, IntCoord pos);
    /// The columns whose top cell is vacant, upper ones first, then from the left.
    static std::vector<FallingColumn> getFCNeedCheckSnowSlide(const GameBoardLogic& board);
    /// Those of them that only a slide from the side can fill.
    static std::vector<FallingColumn> getFCNeedSnowSlide(const GameBoardLogic& board);
};
