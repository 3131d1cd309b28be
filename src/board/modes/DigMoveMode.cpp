/*
 * Ends a level when the jewel count falls below one or the base mode's own condition is met. The
 * ground below waits in `digItemRows` and `digBoardRows`, and `digScrolledRows` counts how many of
 * those rows have come up. For the opening pan and for a scroll, the board and waiting rows are
 * joined into one taller grid for the view to move over. After a scroll the bottom of that grid
 * becomes the new board, while the pan leaves the board as it was.
 */
#include "board/modes/DigMoveMode.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/rules/falling/FallingItemLogic.h"

namespace {

constexpr int kGroundHeightAfterScroll = 4;
constexpr int kLowGround = 2;
constexpr int kLowGroundWhenWon = 3;

// Numbers every record by its place in this grid, since joining or cutting grids shifts rows.
// Relies on rows of `kBoardSize` cells.
template <typename Record>
Grid<Record> renumbered(Grid<Record> records) {
    int index = 0;
    for (Record& record : records) {
        record.position = {index / kBoardSize, index % kBoardSize};
        ++index;
    }
    return records;
}

// Asking for too much is allowed: with 10 rows below, `start` 8 and `count` 4 add 2. With none
// left, the board's rows come back alone.
template <typename Record>
Grid<Record> extended(Grid<Record> boardRows, const Grid<Record>& digRows, int start, int count) {
    count = std::min(count, digRows.rows() - start);
    if (count > 0) boardRows.appendRows(digRows, start, count);
    return renumbered(std::move(boardRows));
}

}  // namespace

void DigMoveMode::initModeSpecial(const LevelConfig&) {
    board().digJewelCount = checkAllJewelCount();
}

void DigMoveMode::onGameInit() {
    const int digRows = board().digItemRows.rows();
    board().digScrolledRows = 0;
    board().view().initDigScrollView(getExtraItemMap(0, digRows), getExtraBoardMap(0, digRows));
    board().view().hideItemViewLayer();
    board().stopWaitingOperation();
    board().view().startScrollInitDigView([this] { presentGoal([this] { showBoardAgain(); }); });
}

bool DigMoveMode::reachEndCondition() {
    return MoveMode::reachEndCondition() || isJewelEnough();
}

std::vector<Target> DigMoveMode::getTargetList() const {
    return {{order::kDigJewel, std::max(0, board().digJewelCount)}};
}

bool DigMoveMode::isJewelEnough() const {
    return board().digJewelCount < 1;
}

int DigMoveMode::checkAllJewelCount() const {
    return static_cast<int>(std::ranges::count_if(
        board().gameItemMap, [](const GameItemData& item) { return item.isUsed && item.is(GameItemType::DigJewel); }));
}

// Counted from the bottom edge: ground in the last row alone gives 1. The first match sets the
// height, so the search has to run from the top.
int DigMoveMode::getDigGroundMaxRow() const {
    const GameItemData* top = board().getItem(
        [](const GameItemData& item) { return item.is(GameItemType::DigGround) || item.is(GameItemType::DigJewel); });
    return top ? kBoardSize - top->position.row : 0;
}

int DigMoveMode::getNumAvailableDigGroundRow() const {
    return board().digItemRows.rows() - board().digScrolledRows;
}

Grid<GameItemData> DigMoveMode::getExtraItemMap(int start, int count) const {
    return extended(board().gameItemMap, board().digItemRows, start, count);
}

Grid<GameBoardData> DigMoveMode::getExtraBoardMap(int start, int count) const {
    return extended(board().gameBoardMap, board().digBoardRows, start, count);
}

bool DigMoveMode::checkScrollDigGround(std::function<void()> done) {
    const int height = getDigGroundMaxRow();
    const int available = getNumAvailableDigGroundRow();
    if (available <= 0 || height > (reachTarget() ? kLowGroundWhenWon : kLowGround)) return false;

    // Fills the ground up to four rows if enough are waiting: a height of 2 asks for 2, and once
    // won a height of 3 asks for 1.
    doScrollDigGround(std::min(available, kGroundHeightAfterScroll - height), std::move(done));
    return true;
}

void DigMoveMode::doScrollDigGround(int rows, std::function<void()> done) {
    const auto items = getExtraItemMap(board().digScrolledRows, rows);
    const auto cells = getExtraBoardMap(board().digScrolledRows, rows);
    // The grid may have gained fewer rows than asked for, so the true number is read back before
    // it is counted and used for the cut.
    rows = items.rows() - kBoardSize;
    board().digScrolledRows += rows;
    board().view().hideItemViewLayer();
    // The board keeps its old maps until the view calls back, so the lambda holds its own copies
    // of the grids. `done` runs after the swap.
    board().view().scrollMoreDigView(items, cells, [this, items, cells, rows, done = std::move(done)] {
        takeScrolledRows(renumbered(items.slice(rows, kBoardSize)), renumbered(cells.slice(rows, kBoardSize)));
        if (done) done();
    });
}

void DigMoveMode::takeScrolledRows(const Grid<GameItemData>& items, Grid<GameBoardData> cells) {
    for (IntCoord pos : kAllCells) {
        // Producers keep their place on the screen while the ground moves past.
        cells[pos].isProducer = board().cellAt(pos).isProducer;
        cells[pos].productProperties = board().cellAt(pos).productProperties;
        cells[pos].isBlocked = items[pos].isBlocked;
        // The whole board has shifted, so a match may have formed on any cell.
        board().addNeedCheckMatchPoint(pos);
    }
    board().replaceGameItemMap(items);
    board().replaceGameBoardMap(cells);
    FallingItemLogic::preUpdateHelpMap(board());
    board().view().reInitByGameBoardLogic();
    showBoardAgain();
}

void DigMoveMode::showBoardAgain() {
    board().view().showItemViewLayer();
    board().view().removeDigScrollView();
}
