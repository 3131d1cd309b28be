/*
 * Carries out on the board what the queued feature records stand for. onStart makes the changes
 * that belong to a record's beginning. After that, step looks at it frame by frame: a record that
 * is over goes through applyWhenOver, while other types act on their phase or end by themselves.
 * Both ways close with finish, so a record leaves the list and reports its end in one place.
 */
#include "board/rules/features/FeatureActions.h"

#include "board/GameBoardLogic.h"
#include "board/modes/GameMode.h"
#include "board/rules/falling/FallingItemLogic.h"
#include "board/rules/hits/BombItemLogic.h"
#include "board/rules/hits/SpecialCoverLogic.h"
#include "board/rules/matching/SwapItemLogic.h"

namespace {

using Record = GameBoardActionDataSet;

// The record leaves the list before it completes, so whatever its callback starts finds the list
// without it.
void finish(GameBoardLogic& board, Record& record) {
    board.gameActionList.remove(record);
    record.complete();
}

/// An item has come to this cell, or into view, without falling.
void recheck(GameBoardLogic& board, IntCoord pos) {
    board.addNeedCheckMatchPoint(pos);
    board.checkItemBlock(pos);
}

/// Exchanges two items that the view has moved already.
void exchangeQuietly(GameBoardLogic& board, IntCoord a, IntCoord b) {
    SwapItemLogic::swapItemData(board, a, b, false);
    for (IntCoord pos : {a, b}) {
        // The view already shows both items in their new cells.
        board.itemAt(pos).needUpdate = false;
        board.checkItemBlock(pos);
    }
}

void spreadVenom(GameBoardLogic& board, const Record& record) {
    board.itemAt(record.secondPos).changeToVenom();
    board.cellAt(record.secondPos).isBlocked = true;
    // Comes last so that it works on a board with the new venom in place.
    FallingItemLogic::preUpdateHelpMap(board);
}

void moveBlackCuteBall(GameBoardLogic& board, const Record& record) {
    GameItemData& ball = board.itemAt(record.firstPos);
    // No target means that the ball recovers, as checkBlackCuteBallList decided.
    if (record.secondPos == kNoCell) {
        ++ball.hitPoints;
        return;
    }
    GameItemData& target = board.itemAt(record.secondPos);
    // The target's item is turned into the ball and the old one is cleared, so what stood there is
    // gone rather than swapped. The hit points have to be copied before the clearing.
    target.itemType = GameItemType::BlackCuteBall;
    target.changeItemType(Colour::None, Special::None);
    target.hitPoints = ball.hitPoints;
    ball.cleanAnimalLikeData();
}

void unloadConveyor(GameBoardLogic& board, const Record& record) {
    const IntCoord pos = record.secondPos;
    if (!board.isUsed(pos)) return;  // The belt runs off the board.
    // Reads the copies, not the cell the move came from, which another move may have overwritten.
    // On a belt A, B, C the move into B can end first, and C still receives what B held before.
    board.cellAt(pos).changeDataAfterTrans(*record.cellCopy);
    board.itemAt(pos).cleanAnimalLikeData();
    board.itemAt(pos).getAnimalLikeDataFrom(*record.itemCopy, false);
    recheck(board, pos);
    board.gameMode->afterStable(pos);
}

void spreadMoss(GameBoardLogic& board, const Record& record) {
    board.cellAt(record.secondPos).moss = TileConst::Moss;
    board.tryDoOrderList(record.secondPos, order::kMoss, {.count = -1});
}

void passWormHole(GameBoardLogic& board, Record& record) {
    const IntCoord a = record.firstPos;
    const IntCoord b = record.secondPos;
    // step calls this only in the phase kStep, so changing the phase makes the swap happen once.
    record.phase = phase::kSwap;
    exchangeQuietly(board, a, b);
    // Even with both of one colour: a piece may have taken the place of something that cannot match.
    board.addNeedCheckMatchPoint(a);
    board.addNeedCheckMatchPoint(b);
    // The puddle is stored in the cell, so exchanging the items does not carry it along.
    std::swap(board.cellAt(a).honeyPuddle, board.cellAt(b).honeyPuddle);
}

void closeWormHole(GameBoardLogic& board, const Record& record) {
    FallingItemLogic::preUpdateHelpMap(board);
    board.gameMode->afterStable(record.firstPos);
    board.gameMode->afterStable(record.secondPos);
}

void releaseLamp(GameBoardLogic& board, Record& record) {
    GameItemData& lamp = board.itemAt(record.firstPos);
    lamp.lampLevel = 0;
    // Comes before the check of the kind, so that the record ends even if no blast follows.
    finish(board, record);
    if (!tiles::kLamps.contains(lamp.lampKind)) return;
    // The distance from the first lamp kind is the index: the first kind gives kSpecials[0], the
    // third kSpecials[2].
    const Special blast = kSpecials[static_cast<std::size_t>(lamp.lampKind - tiles::kLamps.first)];
    BombItemLogic::bombItemToChange(board, record.firstPos, blast, {.ownSpecial = false, .power = 1, .silent = true});
}

// The explorer's data replaces the goal's item, and its old cell is left empty.
void reachGoal(GameBoardLogic& board, IntCoord from, IntCoord goal) {
    board.itemAt(goal).getAnimalLikeDataFrom(board.itemAt(from), false);
    board.itemAt(from).cleanAnimalLikeData();
    recheck(board, from);
    board.checkItemBlock(goal);
    board.tryDoOrderList(goal, order::kExplorer);
}

void stepExplorer(GameBoardLogic& board, Record& record) {
    if (record.phase == phase::kMove) {
        exchangeQuietly(board, record.firstPos, record.secondPos);
        // Only the cell left behind needs a check for matches, as it now holds the item that the
        // explorer changed places with.
        board.addNeedCheckMatchPoint(record.firstPos);
        board.gameMode->afterStable(record.firstPos);
    } else if (record.phase == phase::kAttack) {
        // In an attack firstPos is the barred cell ahead, not the explorer's own.
        SpecialCoverLogic::specialCoverAtPos(board, record.firstPos, {});
    } else if (record.phase == phase::kAchieve) {
        reachGoal(board, record.firstPos, record.secondPos);
    } else {
        // With any other phase the step has not been played yet, so the record stays on the list.
        return;
    }
    finish(board, record);
}

/// For the records that end when the view says "over". Returns whether this is one.
bool applyWhenOver(GameBoardLogic& board, const Record& record) {
    switch (record.itemAction()) {
        using enum GameItemActionType;
        // Nothing is left to change for these two: the crystal got its colour in onStart, and the
        // dyed item when its record was queued.
        case CrystalChange:
        case DyeFloor: return true;
        case VenomSpread: spreadVenom(board, record); return true;
        case BlackCuteBall: moveBlackCuteBall(board, record); return true;
        case Conveyor: unloadConveyor(board, record); return true;
        case FlipFloor: recheck(board, record.firstPos); return true;
        case MossSpread: spreadMoss(board, record); return true;
        case WormHoleSwap: closeWormHole(board, record); return true;
        case DandelionSeeds:
            // Frees the beds, which later dandelions may then choose again.
            for (IntCoord bed : record.coordList) board.itemAt(bed).dandelionMark = 0;
            return true;
        default: return false;
    }
}

}  // namespace

void FeatureActions::onStart(GameBoardLogic& board, Record& record) {
    const IntCoord pos = record.firstPos;
    switch (record.itemAction()) {
        using enum GameItemActionType;
        case CrystalChange: board.itemAt(pos).color = static_cast<Colour>(record.intParam); break;
        case CollectFloor: board.itemAt(pos).addItemStatus(GameItemStatusType::Hit); break;
        case CrownFlight:
            board.itemAt(pos).addItemStatus(GameItemStatusType::Hit);
            board.tryDoOrderList(pos, order::kCrown);
            break;
        case Conveyor:
            // The belt's own target is replaced by the portal's exit before the item is unloaded.
            // The copy is asked because the live cell may change while the belt moves.
            if (record.cellCopy->conveyorPortalEnter != TileConst::None) {
                record.secondPos = record.cellCopy->conveyorPortalExitPos;
            }
            break;
        default: break;
    }
}

void FeatureActions::step(GameBoardLogic& board, Record& record) {
    // Returns at once, since a finished record must not go through the switch below.
    if (record.isOver() && applyWhenOver(board, record)) return finish(board, record);

    switch (record.itemAction()) {
        using enum GameItemActionType;
        case CrystalChange:
            // Marks the record as over one frame before the countdown runs out. The next call then
            // finishes it through applyWhenOver.
            if (record.countdownFrames == 1) record.phase = phase::kOver;
            break;
        case WormHoleSwap:
            if (record.phase == phase::kStep) passWormHole(board, record);
            break;
        case BatteryRecharge:
            board.itemAt(record.firstPos).batteryCharge = board.batteryEnergy;
            finish(board, record);
            break;
        // Their hit was dealt in onStart, so the first step ends them.
        case CollectFloor:
        case CrownFlight: finish(board, record); break;
        case LampRecharge: releaseLamp(board, record); break;
        case Explore: stepExplorer(board, record); break;
        default: break;
    }
}
