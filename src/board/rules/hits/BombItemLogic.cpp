/*
 * Turns specials into queued plans and applies the blows of blasts and colour bombs to single
 * items. Most blows only set an item's status to `Hit`; `DestroyItemLogic` later picks that up and
 * calls `BombItem`, which is how one special sets off another. `specialUsed` stops a special from
 * going off twice, and `matchedInPass` stops the line, wrap and strike scores from being paid
 * twice. For a colour bomb swapped with a special, `bombFromPos` links the steps: the spread
 * writes it on the targets, and `tryBombWithBombRes` finds and clears it one target at a time.
 */
#include "board/rules/hits/BombItemLogic.h"

#include <algorithm>
#include <utility>

#include "board/GameBoardLogic.h"
#include "board/rules/hits/Damage.h"
#include "board/rules/hits/SpecialCoverLogic.h"
#include "board/rules/matching/ScoreCountLogic.h"
#include "board/rules/plans/DestructionPlanLogic.h"

namespace {

using Status = GameItemStatusType;
using Type = GameItemActionType;
using Plans = DestructionPlanLogic;

constexpr int kDetonationScore = 200;
/// A struck piece shows its points once it has burst.
constexpr int kStrikeScoreDelay = 10;
constexpr int kStruckByBombFrames = 20;
constexpr int kWaveFramesPerCell = 5;

// Every kind that is neither line nor wrap gets 2.5. Through `points::scaled`, a plain piece worth
// 10 then pays 15 for a line, 20 for a wrap and 25 for the rest.
float usualPowerOf(Special kind) {
    if (isLineBlaster(kind)) return 1.5f;
    return kind == Special::Wrap ? 2.0f : 2.5f;
}

// Clearing the mark keeps `tryBombWithBombRes` from finding this item again, and `specialUsed`
// makes a later `bombItemToChange` on the cell return `None`.
void useUp(GameBoardLogic& board, IntCoord pos, OrderKey key) {
    GameItemData& item = board.itemAt(pos);
    item.bombFromPos = kNoCell;
    item.specialUsed = true;
    board.tryDoOrderList(pos, key);
}

void setOffBlast(GameBoardLogic& board, IntCoord pos, Special kind, float power, const Detonation& how) {
    GameItemData& item = board.itemAt(pos);
    // A blast that merely starts here leaves the item's score flag, special and order untouched;
    // only the plan below is queued.
    if (how.ownSpecial) {
        const bool isWrap = kind == Special::Wrap;
        // `silent` holds back the points of a line blaster but not of a wrap. A silent one is
        // still used up and credited, and `matchedInPass` stays as it was.
        if (!item.matchedInPass && (isWrap || !how.silent)) {
            board.addScoreAction(kDetonationScore, pos, 1);
            item.matchedInPass = true;
        }
        useUp(board, pos, isWrap ? order::kWrap : order::kLineBlaster);
    }
    Plans::addBlast(board, kind, pos, item.color, power).goldParam = how.gold;
}

void setOffColourBomb(GameBoardLogic& board, IntCoord pos, float power) {
    // `tryCoverByBomb` and `tryBombWithBombRes` treat this status like an item at rest, so the
    // bomb can still be struck while it fires.
    board.itemAt(pos).itemStatus = Status::BombFiring;
    Plans::addPlan(board, Type::ColourBomb, Plans::kFlightFrames, power, pos);
    useUp(board, pos, order::kColourBomb);
}

// The plan carries its own copy of the colour and the special. Gold comes from the floor under the
// butterfly, not from the caller's `Detonation`.
void setOffButterfly(GameBoardLogic& board, IntCoord pos, float power) {
    auto& plan = Plans::addPlan(board, Type::Butterfly, Plans::kFlightFrames, power, pos);
    plan.animalType.color = board.itemAt(pos).color;
    plan.intParam = static_cast<int>(board.itemAt(pos).special);
    plan.goldParam = board.cellAt(pos).hasGoldFloor();
    useUp(board, pos, order::kButterfly);
}

// Only pays and marks: the item stays on the board as `Hit` until `DestroyItemLogic` decides its
// fate. Crowns are left alone.
void strike(GameBoardLogic& board, GameItemData& item, const BlastHit& hit) {
    if (item.is(GameItemType::Crown)) return;
    // A special is neither paid nor flagged here, which leaves `matchedInPass` clear for
    // `setOffBlast` to pay its own 200 points.
    if (!item.matchedInPass && item.special == Special::None && !hit.silent) {
        // The multiplier is cut to a whole number before it is applied: 2.5 on a base of 100 gives
        // 200, where `points::scaled` would give 250.
        const int score = static_cast<int>(hit.multiplier) * ScoreCountLogic::getItemDestroyBaseScore(item.itemType);
        board.addScoreAction(score, item.position, kStrikeScoreDelay);
        item.matchedInPass = true;
    }
    item.itemStatus = Status::Hit;
}

/// The item that the player sees in a cell while the next one is still on its way in, or null.
GameItemData* itemLeaving(GameBoardLogic& board, IntCoord pos) {
    // A falling item is already stored in the cell it falls to, so the one leaving `pos` is found
    // one cell below, by its source. Once it is half over, it no longer counts as being here. An
    // item that slides off to a side cell is not looked for.
    GameItemData* below = board.getGameItemAt(neighbour(pos, TileSide::Bottom));
    const bool isLeaving = below && below->canBeEliminateByBirdAnimal() && below->itemStatus == Status::Falling &&
                           !below->isHalfOver && below->fallingSourcePos == pos;
    return isLeaving ? below : nullptr;
}

/// Butterflies and life pieces fly off, so `DestroyItemLogic` never credits their colour as it does for other hit
/// items.
void markHitByBird(GameBoardLogic& board, GameItemData& item) {
    if (isOneOf(item.itemType, GameItemType::Butterfly, GameItemType::Life)) {
        board.tryDoOrderList(item.position, order::pieces(item.color), {.status = Status::Hit});
    }
    item.itemStatus = Status::Hit;
}

// A plain piece is finished here, while any other item is only marked `Hit` and left to
// `DestroyItemLogic`. Of those others, only a crystal pays at this point: 250 at a multiplier of
// 2.5.
void birdStrikesResting(GameBoardLogic& board, GameItemData& item, IntCoord bird, float multiplier) {
    const IntCoord pos = item.position;
    if (!item.is(GameItemType::Piece)) {
        if (item.is(GameItemType::Crystal))
            board.addScoreAction(points::scaled(points::kCrystal, multiplier), pos, kStrikeScoreDelay);
        return markHitByBird(board, item);
    }
    board.addScoreAction(points::scaled(points::kPiece, multiplier), pos, kStrikeScoreDelay);
    auto& record = damage::addRecord(board, Type::StruckByBomb, kStruckByBombFrames, pos);
    record.secondPos = bird;
    record.phase = phase::kAnimal;
    record.intParam = static_cast<int>(item.color);
    // Credited here because the piece goes straight to `Destroyed`. `destroyDecision` looks only
    // at matched and hit items, so `destroyPiece` will not credit this one.
    record.orderFlag = board.tryDoOrderList(pos, order::pieces(item.color), {.status = Status::Hit});
    item.itemStatus = Status::Destroyed;
}

void birdStrikesFalling(GameBoardLogic& board, GameItemData& item, float multiplier) {
    board.addScoreAction(points::scaled(points::kPiece, multiplier), item.position, 1);
    markHitByBird(board, item);
    // Ends the fall on the spot: the item now counts as fully in its cell, with no speed and no
    // source or target left to move between.
    item.isHalfOver = true;
    item.isEmpty = false;
    item.fallingSpeed = 0;
    item.fallingTargetPos = item.fallingSourcePos = kNoCell;
}

Type flightOf(Special partner) {
    if (isLineBlaster(partner)) return Type::SpreadLine;
    return partner == Special::Wrap ? Type::SpreadWrap : Type::SpreadButterfly;
}

// Sets no status itself; it queues a record that carries the multiplier on. At 2.5 a balloon or
// crystal pays 250 and any other item 25.
void waveDestroysPiece(GameBoardLogic& board, IntCoord pos, float multiplier, bool gold) {
    GameItemData& item = board.itemAt(pos);
    const bool isPrecious = isOneOf(item.itemType, GameItemType::Balloon, GameItemType::Crystal);
    board.addScoreAction(points::scaled(isPrecious ? points::kCrystal : points::kPiece, multiplier), pos, 1);
    auto& record = damage::addRecord(board, Type::StruckByBombPair, 1, pos);
    record.phase = phase::kAnimal;
    record.floatParam = multiplier;
    // The piece may be caught in mid-fall, so its route is dropped.
    item.fallingTargetPos = item.fallingSourcePos = kNoCell;
    SpecialCoverLogic::specialCoverAtPos(board, pos, {.multiplier = multiplier, .gold = gold});
    SpecialCoverLogic::specialCoverLightUpAtPos(board, pos, multiplier);
}

// The first branch that fits is the only one taken, so the order matters: a dandelion, lock, chest
// or furball takes the wave before the item itself is considered.
void waveHitsItem(GameBoardLogic& board, IntCoord pos, float multiplier, bool gold) {
    const GameItemData& item = board.itemAt(pos);
    if (item.hasDandelion()) {
        damage::dandelion(board, pos, 1);
    } else if (item.hasLock() || item.hasChest() || item.hasFurball()) {
        SpecialCoverLogic::specialCoverAtPos(board, pos, {.multiplier = multiplier});
    } else if (item.itemStatus == Status::Destroyed && !item.is(GameItemType::Piece)) {
        // Another blast got here first, and a jar or a butterfly must not break twice.
    } else if (item.isItemCanBeEliminateByBridBird()) {
        // A multiplier of 0 or less counts as 1 here, so a piece still pays its base points. The
        // branches below use the value as given.
        waveDestroysPiece(board, pos, multiplier > 0 ? multiplier : 1, gold);
    } else if (item.is(GameItemType::Coin)) {
        damage::coin(board, pos, points::scaled(points::kBlocker, multiplier));
    } else if (item.is(GameItemType::HoneyJar)) {
        damage::honeyJar(board, pos, points::scaled(points::kBlocker, multiplier));
    } else if (item.is(GameItemType::BlackCuteBall)) {
        damage::blackCuteBall(board, pos, 1, points::scaled(points::kBlackCuteBall, multiplier));
    }
}

}  // namespace

Special BombItemLogic::BombItem(GameBoardLogic& board, IntCoord pos) {
    // Reading the flag also clears it, so the cell hands its gold to one blast only.
    const bool carriesGold = std::exchange(board.cellAt(pos).goldSpread, false);
    return bombItemToChange(board, pos, board.itemAt(pos).special,
                            {.gold = carriesGold ? gold::kBothSides : gold::kNone});
}

// `kind` need not be the special that lies in the cell. `ownSpecial`, `silent` and `gold` matter
// only to line and wrap blasts; a colour bomb or butterfly always uses up the item at `pos`. A
// kind that fits none of the branches queues nothing and is simply returned.
Special BombItemLogic::bombItemToChange(GameBoardLogic& board, IntCoord pos, Special kind, const Detonation& how) {
    // The position is tested first, because the item lookup needs a cell on the board.
    if (!board.isPosValid(pos) || board.itemAt(pos).specialUsed) return Special::None;
    const float power = how.power > 0 ? how.power : usualPowerOf(kind);
    if (isLineOrWrap(kind)) setOffBlast(board, pos, kind, power, how);
    if (kind == Special::ColourBomb) setOffColourBomb(board, pos, power);
    if (kind == Special::Butterfly) setOffButterfly(board, pos, power);
    return kind;
}

void BombItemLogic::BombByMatch(GameBoardLogic& board) {
    if (!isIceMode(board.gameModeId)) return;
    for (GameItemData& item : board.gameItemMap) {
        // A group of 0 means that the cell is in no match. Used specials are passed over, so this
        // has to run before they go off.
        if (board.matchGroupMap[item.position] > 0 && item.special != Special::None && !item.specialUsed) {
            item.coverCells = board.getMatchCoords(item.position);
        }
    }
}

// The result tells the blast whether to go on, not whether anything was struck: an item that is
// already matched or hit still gives `Passed`.
BlastResult BombItemLogic::tryCoverByBomb(GameBoardLogic& board, IntCoord pos, const BlastHit& hit) {
    if (!board.isUsed(pos) || !board.itemAt(pos).canBeEliminateBySpecial()) return BlastResult::Missed;
    GameItemData& item = board.itemAt(pos);
    if (isOneOf(item.itemStatus, Status::Idle, Status::BombFiring)) {
        strike(board, item, hit);
    } else if (hit.byBlast && isOneOf(item.itemStatus, Status::Falling, Status::FallingFurther, Status::Landed)) {
        // A moving item takes the blow only once it is half way into the cell, or if the hit is
        // forced. Before that the blow goes to the item still leaving the cell, and if there is
        // none, nobody is struck.
        GameItemData* seen = item.isHalfOver || hit.force ? &item : itemLeaving(board, pos);
        if (seen) strike(board, *seen, hit);
    }
    // `strike` changes only the status, so this sees the coin's level as it was before the hit
    // wears it down.
    return item.is(GameItemType::Coin) && item.getItemLevel() > 0 ? BlastResult::StoppedByCoin : BlastResult::Passed;
}

void BombItemLogic::tryCoverByBird(GameBoardLogic& board, IntCoord pos, IntCoord bird, float multiplier) {
    if (!board.isUsed(pos) || !board.itemAt(pos).canBeEliminateByBirdAnimal()) return;
    GameItemData& item = board.itemAt(pos);
    // Already on its way out, so another blow must not pay or credit it again.
    if (isOneOf(item.itemStatus, Status::Matched, Status::Hit, Status::Destroyed)) return;
    // A falling butterfly special is stopped and paid like a falling piece; only the blasters just wait to go off.
    if (item.itemStatus == Status::Falling && !isLineOrWrap(item.special)) {
        birdStrikesFalling(board, item, multiplier);
    } else if (isLineOrWrap(item.special) || item.special == Special::Butterfly) {
        // No points here: the status alone makes `DestroyItemLogic` set the special off.
        item.itemStatus = Status::Hit;
    } else {
        birdStrikesResting(board, item, bird, multiplier);
    }
}

// The piece is tried before `specialCoverAtPos` runs, so it is judged with its covers as they
// stood before that call. The gold comes from the bomb's cell, not from the target's.
void BombItemLogic::strikeBirdTarget(GameBoardLogic& board, IntCoord pos, IntCoord bird, float multiplier) {
    SpecialCoverLogic::specialCoverLightUpAtPos(board, pos, multiplier);
    tryCoverByBird(board, pos, bird, multiplier);
    SpecialCoverLogic::specialCoverAtPos(board, pos, {multiplier, Around::AllSides, board.cellAt(bird).hasGoldFloor()});
}

void BombItemLogic::setSignOfBombResWithBirdSpread(GameBoardLogic& board, IntCoord bird, Special partner,
                                                   std::span<const IntCoord> targets) {
    const Type type = flightOf(partner);
    for (int index = 0; index < std::ssize(targets); ++index) {
        GameItemData& target = board.itemAt(targets[index]);
        // Flights leave one after another in list order: the first at frame 1, the third two gaps
        // later.
        auto& flight = Plans::addPlan(board, type, 1 + index * Plans::kFramesBetweenFlights, 0, target.position, bird);
        flight.intParam = index;
        flight.changeFlag = !target.hasLock() && !target.hasFurball();
        // A target under a grey furball still gets its flight but no mark, so `tryBombWithBombRes`
        // will not strike it.
        target.bombFromPos = target.furball == TileConst::GreyFurball ? kNoCell : bird;
        if (type == Type::SpreadButterfly) ++target.butterflyAimCount;
    }
}

// Handles at most one target per call. If the first marked one is still moving, nothing is struck,
// the result is still true, and targets behind it wait as well; the caller has to keep calling
// until it gets false.
bool BombItemLogic::tryBombWithBombRes(GameBoardLogic& board, IntCoord bird, float multiplier) {
    GameItemData* target = board.getItem([&](const GameItemData& item) { return item.bombFromPos == bird; });
    if (!target) return false;
    if (isOneOf(target->itemStatus, Status::Idle, Status::Landed, Status::BombFiring)) {
        // Without this the next call would find the same target again, and the result would never
        // turn false.
        target->bombFromPos = kNoCell;
        strikeBirdTarget(board, target->position, bird, multiplier);
    }
    return true;
}

int BombItemLogic::startBirdBirdWave(GameBoardLogic& board, IntCoord centre, float multiplier, bool gold) {
    // The cells of one wave share this map, so it is emptied once at the start and not per cell.
    board.rafflesiaHitMap.clear();
    int longest = 0;
    for (IntCoord pos : kAllCells) {
        // A cell 3 steps from the centre is reached after 15 frames. If the farthest is 8 steps
        // away, its delay is 40 and the function returns 45, one wave step more.
        const int delay = kWaveFramesPerCell * stepsBetween(pos, centre);
        auto& record = damage::addRecord(board, Type::BombPairWave, delay, pos);
        record.floatParam = multiplier;
        record.boolParam = gold;
        longest = std::max(longest, delay);
    }
    return longest + kWaveFramesPerCell;
}

void BombItemLogic::tryCoverByBirdBird(GameBoardLogic& board, IntCoord pos, float multiplier, bool gold) {
    const GameItemData& item = board.itemAt(pos);
    board.itemSideEffectMap.add(pos, TileSide::All);
    // Only the root passes the hit on, so the flower's other parts do not each repeat it.
    if (item.rafflesia.isRoot()) SpecialCoverLogic::doEffectRafflesia(board, pos, board.rafflesiaHitMap);

    if (item.isItemCanBeCoverByBirdBrid()) {
        waveHitsItem(board, pos, multiplier, gold);
    } else if (item.isBlockerCanBeCoverByBirdBrid()) {
        SpecialCoverLogic::specialCoverAtPos(board, pos, {.multiplier = multiplier});
    } else {
        // Reached when the wave can strike neither item nor blocker, so only the floor is left to
        // hit. For pieces, `waveDestroysPiece` makes this call itself.
        SpecialCoverLogic::specialCoverLightUpAtPos(board, pos, multiplier);
    }
}
