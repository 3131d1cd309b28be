// The floors' share of GameExtandPlayLogic: dye, collect, conveyor and flip floors, worm holes and moss.

#include "board/model/Track.h"
#include "board/rules/features/FeatureRecord.h"
#include "board/rules/features/GameExtandPlayLogic.h"

namespace {

// The cell must be in use before its data is read, because callers pass neighbours that may lie
// beyond the edge.
bool canTakeMoss(const GameBoardLogic& board, IntCoord pos) {
    if (!board.isUsed(pos)) return false;
    const GameBoardData& cell = board.cellAt(pos);
    const GameItemData& item = board.itemAt(pos);
    return !cell.hasMoss() && cell.flipFloor != TileConst::FlipFloorCovering && !cell.hasWormHole() &&
           !item.hasDandelion() && !item.is(GameItemType::PoisonBottle);
}

}  // namespace

// Colours change at once and the record only carries the new one along. An item that already has
// the dye's colour still gets a record and counts.
int GameExtandPlayLogic::dye(GameBoardLogic& board, const Done& done) {
    int count = 0;
    for (IntCoord pos : kAllCells) {
        const Colour dye = board.cellAt(pos).dyeColour();
        GameItemData& item = board.itemAt(pos);
        if (dye == Colour::None || item.color == Colour::None) continue;
        item.color = dye;
        board.addNeedCheckMatchPoint(pos);
        queueFeature(board, GameItemActionType::DyeFloor, done, pos).animalType.color = dye;
        ++count;
    }
    return count;
}

// Only queues the records; the hit on each piece comes when its record starts.
int GameExtandPlayLogic::collect(GameBoardLogic& board, const Done& done) {
    int count = 0;
    for (IntCoord pos : kAllCells) {
        if (!board.isCollectFloorCollectEnable(pos)) continue;
        queueFeature(board, GameItemActionType::CollectFloor, done, pos);
        ++count;
    }
    return count;
}

// Queues one move for each belt cell and leaves the board as it is. The target may lie off the
// board, where unloadConveyor drops the move, or be replaced by a portal's exit in onStart.
int GameExtandPlayLogic::conveyor(GameBoardLogic& board, const Done& done) {
    if (!board.isConveyorFloorEnable()) return 0;
    int count = 0;
    for (IntCoord pos : kAllCells) {
        const GameBoardData& cell = board.cellAt(pos);
        const auto belt = tiles::kBeltTrack.shapeOf(cell.conveyorFloor);
        if (!belt) continue;
        // Each move works from copies, so a belt turns by one cell in whatever order its moves end.
        GameBoardActionDataSet& move =
            queueFeature(board, GameItemActionType::Conveyor, done, pos, neighbour(pos, belt->leaving));
        // Both copies are taken now, while no move has yet overwritten a cell.
        move.itemCopy = std::make_unique<GameItemData>(board.itemAt(pos).copy());
        move.cellCopy = std::make_unique<GameBoardData>(cell.copy());
        ++count;
    }
    return count;
}

int GameExtandPlayLogic::flip(GameBoardLogic& board, const Done& done) {
    if (!board.isFlipFloorEnable()) return 0;
    int count = 0;
    for (IntCoord pos : kAllCells) {
        if (!board.isFlipFloorFlipEnable(pos)) continue;
        GameBoardData& cell = board.cellAt(pos);
        // flip() also changes the cell, so flipFloor is read after it and gives the new state. If
        // it returns false the item keeps its flag, but the record is queued all the same.
        if (cell.flip()) board.itemAt(pos).isUnderFlipFloor = cell.flipFloor == TileConst::FlipFloorCovering;
        queueFeature(board, GameItemActionType::FlipFloor, done, pos);
        ++count;
    }
    return count;
}

int GameExtandPlayLogic::swapWormHoles(GameBoardLogic& board, const Done& done) {
    int count = 0;
    for (const GameBoardData& cell : board.gameBoardMap) {
        // Starts from entrances, so that an entrance and its exit share one record. A second swap
        // of the same two cells would put the items back.
        if (cell.wormHoleEnter == TileConst::None || !board.isUsed(cell.wormHoleExitPos)) continue;
        queueFeature(board, GameItemActionType::WormHoleSwap, done, cell.position, cell.wormHoleExitPos);
        ++count;
    }
    return count;
}

int GameExtandPlayLogic::growMoss(GameBoardLogic& board, const Done& done) {
    // Reads the flag and clears it in one go. After a hit this call grows nothing, and the next
    // one grows again unless moss has been hit in between.
    if (std::exchange(board.mossHitInStep, false)) return 0;

    // Holds pairs of source and target, so a free cell beside two moss cells is listed twice, once
    // for each.
    std::vector<std::pair<IntCoord, IntCoord>> spreads;
    for (IntCoord pos : kAllCells) {
        if (!board.isUsed(pos) || !board.cellAt(pos).hasMoss()) continue;
        for (TileSide side : {TileSide::Bottom, TileSide::Top, TileSide::Left, TileSide::Right}) {
            if (canTakeMoss(board, neighbour(pos, side))) spreads.emplace_back(pos, neighbour(pos, side));
        }
    }
    if (spreads.empty()) return 0;

    const auto [source, target] = board.services().outcomes().pick(spreads);
    // The moss is laid only when this record is over, in spreadMoss.
    queueFeature(board, GameItemActionType::MossSpread, done, source, target);
    return 1;
}
