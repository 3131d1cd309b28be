/*
 * Cuts the board into vertical runs and stores them on it twice, as a list and as a lookup by
 * cell. `buildFallingColumns` has to run before the functions that look a cell's run up, among
 * them the producer test behind `getPosFallingSourceType`. The later functions combine the runs
 * with the items of the moment and with the source types in `fallingHelpMap`, to find the columns
 * that need a slide.
 */
#include "board/rules/falling/FallingColumns.h"

#include <algorithm>

#include "board/GameBoardLogic.h"

namespace {

// Gets positions off the board too, such as the cell above row 0, so `isUsed` has to be asked
// before `cellAt`.
bool isOpen(const GameBoardLogic& board, IntCoord pos) {
    return board.isUsed(pos) && !board.cellAt(pos).isBlocked;
}

/// The part of a column from `row` down.
FallingColumn from(const FallingColumn& column, int row) {
    // For a run over rows 2 to 5, row 4 gives length 2. Row 6 gives 0, which happens when a caller
    // asks for what lies below the last cell.
    return {row, column.col, std::max(0, column.lastRow() - row + 1)};
}

/// One way of being fed, with each choice of open corners.
struct SourceFamily {
    FallingSourceType neither, left, right, both;
};

// Type `None` names no source, so it passes at once. Portals and producers are not looked at here:
// the caller deals with them first.
bool allSourcesIn(const CellSet& cells, IntCoord pos, FallingSourceType type) {
    if (fedFromTop(type) && !cells.contains(neighbour(pos, TileSide::Top))) return false;
    return std::ranges::all_of(std::array{TileSide::Left, TileSide::Right}, [&](TileSide side) {
        return !fedFromCorner(type, side) || cells.contains(upperCorner(pos, side));
    });
}

}  // namespace

void FallingColumns::buildFallingColumns(GameBoardLogic& board) {
    board.fallingColumnList.clear();
    // Cells outside every run keep length 0, which `getFallingColumnByPos` takes to mean that
    // there is no column.
    board.fallingColumnMap.fill({});
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            if (!isPosStartOfColumn(board, {row, col})) continue;
            const FallingColumn column{row, col, getColumnLength(board, {row, col})};
            board.fallingColumnList.push_back(column);
            for (int member = row; member <= column.lastRow(); ++member) board.fallingColumnMap[{member, col}] = column;
        }
    }
}

bool FallingColumns::isPosStartOfColumn(const GameBoardLogic& board, IntCoord pos) {
    return isOpen(board, pos) && !canFallingFromTop(board, pos);
}

// `below` stops one row past the run: from row 2, a stop at row 6 gives 4, for rows 2 to 5.
int FallingColumns::getColumnLength(const GameBoardLogic& board, IntCoord start) {
    if (!isOpen(board, start)) return 0;
    IntCoord below = neighbour(start, TileSide::Bottom);
    while (isOpen(board, below) && canFallingFromTop(board, below)) ++below.row;
    return below.row - start.row;
}

// The pointer leads into the board's own map, so the next `buildFallingColumns` changes what it
// shows.
const FallingColumn* FallingColumns::getFallingColumnByPos(const GameBoardLogic& board, IntCoord pos) {
    if (!board.fallingColumnMap.contains(pos)) return nullptr;
    const FallingColumn& column = board.fallingColumnMap[pos];
    return column.length > 0 ? &column : nullptr;
}

FallingSourceType FallingColumns::getPosFallingSourceType(const GameBoardLogic& board, IntCoord pos) {
    using enum FallingSourceType;
    const GameBoardData& cell = board.cellAt(pos);
    if (!cell.isUsed || board.itemAt(pos).isBlocked) return None;
    if (cell.isProducer && isProducerValidInFC(board, pos)) return Product;

    SourceFamily family{None, LeftUp, RightUp, LeftRightUp};
    // An exit with a blocked entrance can't be fed from the top either, because `isAboveSeparated`
    // holds for every exit. Only its corners remain.
    if (cell.hasPortalExit() && !isEnterPortalBlock(board, pos)) {
        family = {Pass, PassLeftUp, PassRightUp, PassLeftRightUp};
    } else if (canFallingFromTop(board, pos)) {
        family = {Top, TopLeftUp, TopRightUp, TopLeftRightUp};
    }
    const bool right = canFallingFromCorner(board, pos, TileSide::Right);
    // The corners pick the member of the family: a cell fed from the top with just its left corner
    // open becomes `TopLeftUp`.
    if (canFallingFromCorner(board, pos, TileSide::Left)) return right ? family.both : family.left;
    return right ? family.right : family.neither;
}

bool FallingColumns::canFallingFromTop(const GameBoardLogic& board, IntCoord pos) {
    const IntCoord above = neighbour(pos, TileSide::Top);
    // The edge is tested from both cells, since a fence or a portal end on either one closes it.
    return isOpen(board, above) && !isAboveSeparated(board, pos) && !isBelowSeparated(board, above);
}

bool FallingColumns::canFallingFromCorner(const GameBoardLogic& board, IntCoord pos, TileSide side) {
    const IntCoord corner = upperCorner(pos, side);
    if (!board.isPosValid(corner) || !board.itemAt(corner).isUsed || board.itemAt(corner).isBlocked) return false;

    // The item drops into the cell beside this one and then crosses over, so both edges must be open.
    const IntCoord beside = neighbour(pos, side);
    return !isBelowSeparated(board, corner) && !isAboveSeparated(board, beside) && !board.isFenced(pos, side);
}

// A working portal at the top of the run, or a producer higher up in it, overrules this one. With
// producers at rows 0 and 3 of one run, only that at row 0 counts.
bool FallingColumns::isProducerValidInFC(const GameBoardLogic& board, IntCoord pos) {
    const FallingColumn* column = getFallingColumnByPos(board, pos);
    if (!column || column->startRow >= pos.row) return true;
    if (board.cellAt(column->top()).hasPortalExit() && !isEnterPortalBlock(board, column->top())) return false;
    for (int row = column->startRow; row < pos.row; ++row) {
        if (board.cellAt({row, pos.col}).isProducer) return false;
    }
    return true;
}

bool FallingColumns::isAboveSeparated(const GameBoardLogic& board, IntCoord pos) {
    return board.cellAt(pos).fence.hasSide(TileSide::Top) || board.cellAt(pos).hasPortalExit();
}

bool FallingColumns::isBelowSeparated(const GameBoardLogic& board, IntCoord pos) {
    return board.cellAt(pos).fence.hasSide(TileSide::Bottom) || board.cellAt(pos).hasPortalEnter();
}

bool FallingColumns::isEnterPortalBlock(const GameBoardLogic& board, IntCoord exit) {
    return !isOpen(board, board.cellAt(exit).getPortalEnter());
}

bool FallingColumns::isVacant(const GameBoardLogic& board, IntCoord pos) {
    const GameItemData& item = board.itemAt(pos);
    return item.isEmpty && item.isUsed && item.fallingSourcePos == kNoCell;
}

bool FallingColumns::isFallingColumnEmpty(const GameBoardLogic& board, const FallingColumn& column) {
    for (int row = column.startRow; row <= column.lastRow(); ++row) {
        if (!isVacant(board, {row, column.col})) return false;
    }
    return true;
}

// Goes by `isEmpty` alone, so unlike `isVacant` it also counts a cell that an item is already
// heading for.
int FallingColumns::getNumFallingColumnEmptyTile(const GameBoardLogic& board, const FallingColumn& column) {
    int count = 0;
    for (int row = column.startRow; row <= column.lastRow(); ++row) count += board.itemAt({row, column.col}).isEmpty;
    return count;
}

// The cell at `row` is included. Past the end of the run nothing is left to be empty, and the
// answer is true.
bool FallingColumns::isFallingColumnBelowFull(const GameBoardLogic& board, const FallingColumn& column, int row) {
    return getNumFallingColumnEmptyTile(board, from(column, row)) == 0;
}

// The cell at `row` is left out: in a run over rows 0 to 4 with one empty cell below row 1, the
// answer is 3 - 1 = 2.
int FallingColumns::getNumFallingColumnBelowItem(const GameBoardLogic& board, const FallingColumn& column, int row) {
    const FallingColumn below = from(column, row + 1);
    return below.length - getNumFallingColumnEmptyTile(board, below);
}

// The set spreads downwards. Under a blocker at (2, 3), a vacant (3, 3) of type `None` goes in for
// want of a source, and then a vacant (4, 3) of type `Top` follows because (3, 3) is in.
CellSet FallingColumns::getUnfillableTileMap(const GameBoardLogic& board) {
    // In scan order, the row above is final by the time a row is decided.
    CellSet unfillable;
    for (IntCoord pos : kAllCells) {
        const GameItemData& item = board.itemAt(pos);
        if (!isVacant(board, pos) && !(item.isUsed && item.isBlocked)) continue;

        const FallingSourceType type = board.fallingHelpMap[pos];
        // A producer's cell stays out, and so do the cells that have it as a source.
        if (type == FallingSourceType::Product) continue;
        // A portal's entrance may come later in the scan than its exit, so the set can't answer
        // for it. The state of the feeding column decides instead.
        if (fedByPortal(type) ? isPortalExitNeedSlide(board, pos) : allSourcesIn(unfillable, pos, type)) {
            unfillable.insert(pos);
        }
    }
    return unfillable;
}

bool FallingColumns::isPortalExitNeedSlide(const GameBoardLogic& board, IntCoord pos) {
    if (!fedByPortal(board.fallingHelpMap[pos])) return false;
    const FallingColumn* feeder = getFallingColumnByPos(board, board.cellAt(pos).getPortalEnter());
    // A producer at its top means that the feeder can still deliver, however empty it is now. An
    // item on its way into it also keeps it from counting as dry.
    return feeder && !board.cellAt(feeder->top()).isProducer && isFallingColumnEmpty(board, *feeder);
}

std::vector<FallingColumn> FallingColumns::getFCNeedCheckSnowSlide(const GameBoardLogic& board) {
    std::vector<FallingColumn> columns;
    for (const FallingColumn& column : board.fallingColumnList) {
        if (isVacant(board, column.top())) columns.push_back(column);
    }
    // The list was built one board column after another, so it has to be sorted to bring the upper
    // rows first.
    std::ranges::sort(columns, {}, &FallingColumn::top);
    return columns;
}

std::vector<FallingColumn> FallingColumns::getFCNeedSnowSlide(const GameBoardLogic& board) {
    std::vector<FallingColumn> columns = getFCNeedCheckSnowSlide(board);
    // Spares the scan of the whole board when no top cell is vacant.
    if (columns.empty()) return columns;
    const CellSet unfillable = getUnfillableTileMap(board);
    std::erase_if(columns, [&](const FallingColumn& column) { return !unfillable.contains(column.top()); });
    return columns;
}
