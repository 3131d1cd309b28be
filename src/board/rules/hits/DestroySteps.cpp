/*
 * Each record type maps to a step or an end function, and the return value tells the caller when
 * the record has done its work. Types with a fixed time finish by `isFinished`, the rest by
 * `isOver`, which waits for the view. The end functions then change the board: they empty or
 * uncover the cell, ask for a fall or match check, and count the loss towards the level's orders.
 * What happened at the moment of the hit travels in the record's parameters, since the cell may
 * hold something else by the time the record ends.
 */
#include "board/rules/hits/DestroySteps.h"

#include "board/GameBoardLogic.h"
#include "board/rules/features/GameExtandPlayLogic.h"
#include "board/rules/hits/BombItemLogic.h"
#include "board/rules/hits/Damage.h"
#include "board/rules/plans/ButterflyPlans.h"

namespace {

using Record = GameBoardActionDataSet;
using Status = GameItemStatusType;
using Type = GameItemActionType;

/// A dig block may be hit again when its record has this many frames left.
constexpr int kDigRearmFrame = 14;

// Leaves the cell's block state alone; an item that blocked its cell goes through `removeBlocker`
// instead.
void emptyCell(GameBoardLogic& board, IntCoord pos) {
    board.itemAt(pos).cleanAnimalLikeData();
    board.setNeedCheckFalling();
}

// The block check comes second because it has to look at the cell without the blocker.
void removeBlocker(GameBoardLogic& board, IntCoord pos) {
    emptyCell(board, pos);
    board.checkItemBlock(pos);
}

/// What a cover held may fall and match again.
void uncover(GameBoardLogic& board, IntCoord pos) {
    board.checkItemBlock(pos);
    board.addNeedCheckMatchPoint(pos);
    board.setNeedCheckFalling();
}

// Each battery of the piece's colour takes one hit, wherever it stands. The colour set is tested
// first, so the board is scanned only for a colour that some battery wants.
void drainBatteries(GameBoardLogic& board, const GameItemData& piece) {
    if (!piece.is(GameItemType::Piece) || !board.batteryColorSet.contains(piece.color)) return;
    for (const GameItemData& item : board.gameItemMap) {
        if (item.is(GameItemType::Battery) && item.color == piece.color) damage::battery(board, item.position);
    }
}

// The piece stays in its cell until the countdown ends. Work that needs to read it, such as its
// colour for the batteries, is done at the start.
bool stepDestroyPiece(GameBoardLogic& board, Record& record) {
    // The record runs for many frames, so `startedFlag` keeps this block from draining the
    // batteries again in each of them.
    if (record.isRunning() && !record.startedFlag) {
        record.startedFlag = true;
        drainBatteries(board, board.itemAt(record.firstPos));
        GameExtandPlayLogic::itemDestroyHandler(board, record.firstPos);
    }
    if (record.isFinished()) emptyCell(board, record.firstPos);
    return record.isFinished();
}

void endStruckByBomb(GameBoardLogic& board, const Record& record) {
    board.setNeedCheckFalling();
    // The bomb's own cell is emptied by its clean-up plan.
    if (record.firstPos == record.secondPos) return;
    // The handler looks at the item's type, so it must run before the cell is emptied.
    GameExtandPlayLogic::itemDestroyHandler(board, record.firstPos);
    emptyCell(board, record.firstPos);
}

// The struck item is only marked here and keeps its cell. A cell that is already empty must not
// get a status.
void endStruckByBombPair(GameBoardLogic& board, const Record& record) {
    // A butterfly has left its cell by now.
    GameItemData& item = board.itemAt(record.firstPos);
    if (!item.isEmpty) item.addItemStatus(Status::Hit);
}

bool stepCollectIngredient(GameBoardLogic& board, Record& record) {
    // A record that has not started can neither change its phase nor end, whatever its countdown
    // says.
    if (record.isNew()) return false;
    if (record.phase == phase::kPass) record.phase = phase::kWaiting1;
    if (record.countdownFrames > 0) return false;
    removeBlocker(board, record.firstPos);  // A belt may have brought it here in a lock or a chest.
    return true;
}

// The re-arm test is an equality, so it acts in the one frame where the count stands at 14.
// `LayeredBlockers.cpp` creates dig records with 18 frames, so a block ignores further hits for
// the first four. A record shorter than 14 frames would never re-arm its block.
bool stepDig(GameBoardLogic& board, const Record& record) {
    if (record.isRunning() && record.countdownFrames == kDigRearmFrame)
        board.itemAt(record.firstPos).digHitArmed = true;
    // `flagParam` was set when the last level went. A block with levels left ends its record here
    // but keeps its cell.
    if (record.isFinished() && record.flagParam) {
        GameExtandPlayLogic::itemDestroyHandler(board, record.firstPos);
        removeBlocker(board, record.firstPos);
    }
    return record.isFinished();
}

void endWave(GameBoardLogic& board, const Record& record) {
    BombItemLogic::tryCoverByBirdBird(board, record.firstPos, record.floatParam, record.boolParam);
}

// Lowering the lock is not done here; this only lets the cell's content take part in the game
// again.
void endLock(GameBoardLogic& board, const Record& record) {
    uncover(board, record.firstPos);
}

// The floor itself is not changed here. The order is counted only now, once the view has finished
// with it.
void endHoneyPuddle(GameBoardLogic& board, const Record& record) {
    board.tryDoOrderList(record.firstPos, order::kHoneyPuddle);
}

void endMoss(GameBoardLogic& board, const Record& record) {
    board.tryDoOrderList(record.firstPos, order::kMoss);
}

void endGreyFurball(GameBoardLogic& board, const Record& record) {
    board.addNeedCheckMatchPoint(record.firstPos);
    board.setNeedCheckFalling();
}

// `intParam` carries the side as a number, and only that side of the cell's fence is cleared.
// Without the flag the fence stays as it is.
void endFence(GameBoardLogic& board, const Record& record) {
    if (!record.flagParam) return;
    GameBoardData& cell = board.cellAt(record.firstPos);
    cell.fence.setSide(static_cast<TileSide>(record.intParam), TileConst::None);
    cell.needUpdate = true;
    board.blockerChanged = true;
    board.checkItemBlock(record.firstPos);
}

// `firstPos` is the flower's root, from which the cell of each part is found by its offset. The
// flower counts once towards the order, not once per part.
void endRafflesia(GameBoardLogic& board, const Record& record) {
    if (!record.flagParam) return;
    board.view().removeRafflesia(record.firstPos);
    board.blockerChanged = true;
    for (auto part : Rafflesia::kParts)
        board.checkRafflesia(record.firstPos + Rafflesia::offsetOf(part), Rafflesia::Type::None);
    board.setNeedCheckFalling();
    board.tryDoOrderList(record.firstPos, order::kRafflesia);
}

// Without the flag the chest keeps its place. When it goes, a crown inside is collected along with
// it, while other content stays in the cell and is set free.
void endChest(GameBoardLogic& board, const Record& record) {
    if (!record.flagParam) return;
    GameItemData& item = board.itemAt(record.firstPos);
    if (item.is(GameItemType::Crown)) {
        item.cleanAnimalLikeData();
        board.tryDoOrderList(record.firstPos, order::kCrown);
    }
    // This must precede `uncover`, whose block check would otherwise still find a chest.
    item.chest = TileConst::None;
    uncover(board, record.firstPos);
}

// The type comes from the record, not from the cell, which may have been emptied early and filled
// by another item since.
GameItemType brokenType(const Record& record) {
    return static_cast<GameItemType>(record.typeParam);
}

/// A coin or a ball that outlived its hit may move again. If nothing held it, another item may be in its cell by now.
void releaseSurvivor(GameBoardLogic& board, const Record& record) {
    GameItemData& item = board.itemAt(record.firstPos);
    if (item.is(brokenType(record)) && item.itemStatus == Status::Hit) item.itemStatus = Status::Idle;
}

// The item's data is wiped first, which is harmless because the type is kept in the record. A
// black cute ball is removed without counting towards an order here.
void removeBroken(GameBoardLogic& board, const Record& record) {
    const IntCoord pos = record.firstPos;
    removeBlocker(board, pos);
    if (brokenType(record) == GameItemType::Snow) board.tryDoOrderList(pos, order::kSnow);
    if (brokenType(record) == GameItemType::Coin) board.tryDoOrderList(pos, order::kCoin);
    if (brokenType(record) == GameItemType::Venom) {
        board.markVenomDestroyedInStep();
        board.tryDoOrderList(pos, order::kVenom);
    }
}

// A match beside the chameleon stores its colour in the record, and the chameleon becomes a normal
// piece of that colour, which may match at once. With no colour it simply disappears.
void endChameleon(GameBoardLogic& board, const Record& record) {
    if (record.animalType.color == Colour::None) return emptyCell(board, record.firstPos);
    GameItemData& item = board.itemAt(record.firstPos);
    item.itemType = GameItemType::Piece;
    item.color = record.animalType.color;
    item.itemStatus = Status::Idle;
    item.needUpdate = true;
    board.addNeedCheckMatchPoint(record.firstPos);
}

/// A honey jar and a butterfly give up their cell as soon as their animation starts.
void leaveCellEarly(GameBoardLogic& board, Record& record) {
    const IntCoord pos = record.firstPos;
    // `itemCopy` doubles as the mark that this has been done, so a second call for the same record
    // changes nothing.
    if (record.itemCopy || !isOneOf(brokenType(record), GameItemType::HoneyJar, GameItemType::Butterfly)) return;
    // The copy has to be taken before the cell is emptied, or the record would keep a blank item.
    record.itemCopy = std::make_unique<GameItemData>(board.itemAt(pos).copy());
    emptyCell(board, pos);
    if (brokenType(record) != GameItemType::HoneyJar) return;
    // Honey that already lies under the jar is about to be overwritten, so it is counted towards
    // the order first.
    if (board.cellAt(pos).hasHoneyPuddle()) board.tryDoOrderList(pos, order::kHoneyPuddle);
    board.cellAt(pos).honeyPuddle = TileConst::HoneyPuddle;
}

void endBreakItem(GameBoardLogic& board, const Record& record) {
    switch (brokenType(record)) {
        case GameItemType::None: return board.services().showMessage("no itemtype", "not itemtype");
        case GameItemType::HoneyJar:
        case GameItemType::MagicLamp: return;
        case GameItemType::Butterfly: return ButterflyPlans::land(board, record);
        case GameItemType::Chameleon: return endChameleon(board, record);
        // A battery that still has charge to take ends its record in place. A full one goes off
        // like a wrapped special.
        case GameItemType::Battery:
            if (!record.flagParam) return;
            BombItemLogic::bombItemToChange(board, record.firstPos, Special::Wrap, {.ownSpecial = false, .power = 1});
            return;
        case GameItemType::Snow:
        case GameItemType::Coin:
        case GameItemType::Venom:
        case GameItemType::BlackCuteBall:
            return record.flagParam ? removeBroken(board, record) : releaseSurvivor(board, record);
        default: return emptyCell(board, record.firstPos);
    }
}

// A record with a countdown ends by time; one without follows the presenter's phases.
bool stepBreakItem(GameBoardLogic& board, Record& record) {
    if (record.countdownOn) {
        // Adding a frame back holds the countdown, so that the record cannot run out while its
        // sprite is awaited.
        if (record.phase == phase::kWaitingForSprite) ++record.countdownFrames;
        if (!record.isFinished()) return false;
    } else {
        // A presenter that has nothing to show may write both phases within one frame.
        if (record.phase == phase::kStep || record.isOver()) leaveCellEarly(board, record);
        // The start signal is used up here, so the next frames wait for the end signal alone.
        if (record.phase == phase::kStep) record.phase = phase::kNone;
        if (!record.isOver()) return false;
    }
    endBreakItem(board, record);
    return true;
}

}  // namespace

bool runDestroyStep(GameBoardLogic& board, Record& record) {
    // Runs the end function only in the frame in which the record is done, and passes the answer
    // on.
    const auto when = [&](bool done, void (*end)(GameBoardLogic&, const Record&)) {
        if (done) end(board, record);
        return done;
    };
    switch (record.itemAction()) {
        case Type::DestroyPiece: return stepDestroyPiece(board, record);
        case Type::CollectIngredient: return stepCollectIngredient(board, record);
        case Type::DigGround:
        case Type::DigJewel: return stepDig(board, record);
        case Type::BreakItem: return stepBreakItem(board, record);

        case Type::StruckByBomb: return when(record.isFinished(), endStruckByBomb);
        case Type::StruckByBombPair: return when(record.isFinished(), endStruckByBombPair);
        case Type::BombPairWave: return when(record.isFinished(), endWave);
        case Type::BreakLock: return when(record.isFinished(), endLock);
        case Type::GrowDandelion: return record.isFinished();

        case Type::BreakIce: return record.isOver();
        case Type::RemoveHoneyPuddle: return when(record.isOver(), endHoneyPuddle);
        case Type::RemoveMoss: return when(record.isOver(), endMoss);
        case Type::RemoveGreyFurball: return when(record.isOver(), endGreyFurball);
        case Type::BreakFence: return when(record.isOver(), endFence);
        case Type::GrowRafflesia: return when(record.isOver(), endRafflesia);
        case Type::BreakChest: return when(record.isOver(), endChest);

        // Sand and a released lamp have no picture to wait for.
        default: return true;
    }
}
