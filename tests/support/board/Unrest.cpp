/*
 * Gathers as text every sign it knows that a board has not come to rest. unrestOf goes from the
 * records left in six action lists, through a table of conditions for the cells in use, to two
 * fields of the whole board. The helpers append to one shared string, a line for each finding, so
 * an empty result means that no check found anything. The board is only read.
 */
#include "support/board/Unrest.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/rules/falling/FallingColumns.h"

namespace support {
namespace {

void noteRecords(std::string& notes, std::string_view name, const ActionList& list) {
    list.forEach([&](const GameBoardActionDataSet& record) {
        notes += fmt::format("{} record {} at ({}, {}) in phase \"{}\"\n", name, record.actionType, record.firstPos.row,
                             record.firstPos.col, record.phase.text);
    });
}

void noteCell(std::string& notes, const GameBoardLogic& board, IntCoord pos) {
    const GameItemData& item = board.itemAt(pos);
    const GameBoardData& cell = board.cellAt(pos);
    // checkBlock is called on this copy, so that asking whether the flag is up to date can't alter
    // the board's own item.
    GameItemData rechecked = item;
    // All the conditions are worked out before the loop looks at one, so an earlier row is no
    // guard for a later one. In the colour row, a colour bomb without a colour gives true != true
    // and passes, while a plain colourful item without one gives true != false and is noted.
    const std::pair<bool, std::string_view> faults[] = {
        {!item.isIdle(), "is not idle"},
        {item.fallingSourcePos != kNoCell || item.fallingTargetPos != kNoCell, "is still moving"},
        {item.offsetX != 0 || item.offsetY != 0 || !item.isHalfOver || item.isEnteringClip, "is not in its cell"},
        {item.position != pos, "has the wrong position"},
        {item.isEmpty != item.is(GameItemType::None), "is neither empty nor anything"},
        {item.specialUsed, "has gone off and stayed"},
        {item.bombFromPos != kNoCell, "waits for a colour bomb"},
        {!item.digHitArmed, "can never be dug again"},
        {item.isColorful() && (item.color == Colour::None) != (item.special == Special::ColourBomb),
         "has no fitting colour"},
        {board.getColorOfGameItem(pos) != Colour::None && item.canBeMixToSpecialByMatch() &&
             board.checkMatchQuick(pos, item.color),
         "is in a run"},
        {item.is(GameItemType::Ingredient) && cell.isIngredientExit, "sits on an exit"},
        {item.dandelionMark != 0, "waits for a seed"},
        {item.lampLevel > GameItemData::kFullLampLevel, "is overcharged"},
        {rechecked.checkBlock() || cell.isBlocked != item.isBlocked, "has a stale blocked flag"},
        {board.fallingHelpMap[pos] != FallingColumns::getPosFallingSourceType(board, pos),
         "has a stale way of falling"},
        {cell.goldFloor == TileConst::GoldFloorGrowing, "waits for its gold floor"},
        {std::ranges::any_of(kSides, [&](TileSide side) { return cell.fence.isDying(side); }), "has a dying fence"},
    };
    // The loop goes on after a hit, so one cell can give several lines.
    for (const auto& [found, what] : faults) {
        if (!found) continue;
        notes += fmt::format("({}, {}), item type {} in status {}, {}\n", pos.row, pos.col,
                             static_cast<int>(item.itemType), static_cast<int>(item.itemStatus), what);
    }
}

}  // namespace

std::string unrestOf(const GameBoardLogic& board) {
    std::string notes;
    noteRecords(notes, "general", board.gameActionList);
    noteRecords(notes, "plan", board.destructionPlanList);
    noteRecords(notes, "destroy", board.destroyActionList);
    noteRecords(notes, "swap", board.swapActionList);
    noteRecords(notes, "booster", board.propActionList);
    noteRecords(notes, "falling", board.fallingActionList);
    // Cells that are not in use are passed over, whatever their data holds.
    for (IntCoord pos : kAllCells) {
        if (board.isUsed(pos)) noteCell(notes, board, pos);
    }
    if (board.fallingPaused) notes += "falling is paused\n";
    if (board.exploreSteps != 0) notes += "the explorer is owed steps\n";
    return notes;
}

}  // namespace support
