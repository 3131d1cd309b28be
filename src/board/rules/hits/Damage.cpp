/*
 * Applies single hits to floors, covers and blockers. The usual path is to change the cell or
 * item, pay the score, then queue a record that describes the result; flags such as "gone" are
 * read after the change, so that order matters. The records go on the destroy list, which
 * `DestroyItemLogic::update` works through, except for gold floor, which is a game action. Some
 * functions return early when nothing is left to wear down, but the others change their subject
 * without a test.
 */
#include "board/rules/hits/Damage.h"

#include <algorithm>

#include "board/GameBoardLogic.h"

namespace damage {
namespace {

using Type = GameItemActionType;

constexpr int kVenomFrames = 2;
constexpr int kCoinFrames = 12;
constexpr int kRafflesiaFrames = 12;
constexpr int kGoldFloorFrames = 10000;

/// Marks the item as destroyed if `gone`, and returns that.
bool destroyIf(GameItemData& item, bool gone) {
    if (gone) item.addItemStatus(GameItemStatusType::Destroyed);
    return gone;
}

void destroy(GameBoardLogic& board, IntCoord pos) {
    board.itemAt(pos).addItemStatus(GameItemStatusType::Destroyed);
}

}  // namespace

// The reference is to the queued record, so callers fill in the remaining fields after this
// returns.
Record& addRecord(GameBoardLogic& board, Type type, int frames, IntCoord pos) {
    return board.addDestroyAction(Record::create(type, static_cast<float>(frames), pos));
}

// Only reports: it does not change the item, so the caller must have applied the hit. The item's
// type is copied now, and the record keeps it whatever happens to the cell later.
Record& breakItem(GameBoardLogic& board, IntCoord pos, int frames, bool gone) {
    Record& record = addRecord(board, Type::BreakItem, frames, pos);
    record.typeParam = static_cast<int>(board.itemAt(pos).itemType);
    record.flagParam = gone;
    return record;
}

void ice(GameBoardLogic& board, IntCoord pos) {
    GameBoardData& cell = board.cellAt(pos);
    // Relies on the ice tiles being numbered in order of their layers. The last layer is set to
    // `None` outright instead of being counted down.
    cell.lightUp = cell.iceLayers() > 1 ? cell.lightUp - 1 : TileConst::None;
    addRecord(board, Type::BreakIce, kWaitForView, pos).flagParam = !cell.hasIce();
}

// Every layer counts towards the order: a cell with two layers credits it twice, over two hits.
void sand(GameBoardLogic& board, IntCoord pos) {
    --board.cellAt(pos).sandCount;
    addRecord(board, Type::RemoveSand, kWaitForView, pos);
    board.tryDoOrderList(pos, order::kSand);
}

void honeyPuddle(GameBoardLogic& board, IntCoord pos) {
    board.cellAt(pos).honeyPuddle = TileConst::None;
    addRecord(board, Type::RemoveHoneyPuddle, kWaitForView, pos);
}

void moss(GameBoardLogic& board, IntCoord pos) {
    board.cellAt(pos).moss = TileConst::None;
    // Besides the record, this leaves a note on the board that moss was hit in this step.
    board.mossHitInStep = true;
    addRecord(board, Type::RemoveMoss, kWaitForView, pos);
}

void fence(GameBoardLogic& board, IntCoord pos, TileSide side) {
    Fence& sides = board.cellAt(pos).fence;
    sides.doBreak(side);
    Record& record = addRecord(board, Type::BreakFence, kWaitForView, pos);
    record.intParam = static_cast<int>(side);
    // Read after `doBreak`, so it describes the side as this hit left it.
    record.flagParam = sides.isDying(side);
}

void layGold(GameBoardLogic& board, IntCoord pos) {
    GameBoardData& cell = board.cellAt(pos);
    if (!cell.isProductGoldFloorEnable()) return;
    // The cell changes at once, while the record goes to the game actions and not to the destroy
    // list like the others here.
    cell.goldFloor = TileConst::GoldFloorGrowing;
    board.addGameAction(Record::create(Type::LayGoldFloor, kGoldFloorFrames, pos));
}

void lock(GameBoardLogic& board, IntCoord pos, int score) {
    board.itemAt(pos).lock = TileConst::None;
    board.addScoreAction(score, pos, 1);
    addRecord(board, Type::BreakLock, 1, pos);
}

// `levels` must not exceed what the chest has left, because opening is recognised by landing
// exactly on `ChestOpened`. `score` is paid as given and not multiplied by `levels`.
void chest(GameBoardLogic& board, IntCoord pos, int levels, int score) {
    GameItemData& item = board.itemAt(pos);
    item.chest = item.chest - levels;
    board.addScoreAction(score, pos, 1);
    Record& record = addRecord(board, Type::BreakChest, kWaitForView, pos);
    record.intParam = levels;
    record.flagParam = item.chest == TileConst::ChestOpened;
}

void greyFurball(GameBoardLogic& board, IntCoord pos, int score) {
    board.itemAt(pos).furball = TileConst::None;
    board.addScoreAction(score, pos, 1);
    addRecord(board, Type::RemoveGreyFurball, kWaitForView, pos);
}

void dandelion(GameBoardLogic& board, IntCoord pos, int levels) {
    // Pays for the levels really gained: 2 give 800 points. With none gained, there is neither
    // score nor record.
    const int grown = board.itemAt(pos).dandelion.levelup(levels);
    if (grown == 0) return;
    board.addScoreAction(grown * points::kDandelionLevel, pos, 1);
    addRecord(board, Type::GrowDandelion, 1, pos).intParam = grown;
}

IntCoord rafflesiaRoot(const GameBoardLogic& board, IntCoord pos) {
    // Each part's type tells how far it lies from the root, so a part one cell to the right steps
    // one cell back to the left.
    return pos - Rafflesia::offsetOf(board.itemAt(pos).rafflesia.getType());
}

// Growth is kept on the root alone, whichever part was struck. The points appear at the struck
// cell, but the record and the destroyed status belong to the root.
void rafflesia(GameBoardLogic& board, IntCoord pos) {
    GameItemData& root = board.itemAt(rafflesiaRoot(board, pos));
    root.rafflesia.levelup();
    board.addScoreAction(points::kRafflesiaLevel, pos, 1);
    Record& record = addRecord(board, Type::GrowRafflesia, kRafflesiaFrames, root.position);
    record.intParam = 1;
    record.flagParam = destroyIf(root, root.rafflesia.isRipe());
}

void snow(GameBoardLogic& board, IntCoord pos, int layers, int score) {
    GameItemData& item = board.itemAt(pos);
    item.snow = item.snow - layers;
    board.addScoreAction(score, pos, 1);
    // As with the chest, the end is an exact match, so `layers` must not go past `SnowGone`.
    breakItem(board, pos, 1, destroyIf(item, item.snow == TileConst::SnowGone));
}

void venom(GameBoardLogic& board, IntCoord pos, int score) {
    destroy(board, pos);
    board.addScoreAction(score, pos, 1);
    breakItem(board, pos, kVenomFrames, true);
}

void coin(GameBoardLogic& board, IntCoord pos, int score) {
    GameItemData& item = board.itemAt(pos);
    // An item whose tile is not a coin level is left as it is, so the count cannot run on below
    // the coin tiles.
    if (!tiles::kCoins.contains(item.coin)) return;
    item.coin = item.coin - 1;
    const bool gone = destroyIf(item, item.coin == TileConst::CoinGone);
    if (gone) board.addScoreAction(score, pos, 1);
    breakItem(board, pos, kCoinFrames, gone);
}

void honeyJar(GameBoardLogic& board, IntCoord pos, int score) {
    destroy(board, pos);
    board.addScoreAction(score, pos, 1);
    breakItem(board, pos, kWaitForView, true);
}

void blackCuteBall(GameBoardLogic& board, IntCoord pos, int hits, int score) {
    GameItemData& item = board.itemAt(pos);
    if (item.hitPoints == 0) return;
    // Held at 0, so 3 hits on a ball with 2 points left still meet the test for zero below. The
    // score is paid once per call, however many hits it brings.
    item.hitPoints = std::max(item.hitPoints - hits, 0);
    const bool gone = destroyIf(item, item.hitPoints == 0);
    // Only a survivor notes the step in which it was hit.
    if (!gone) item.hitStepStamp = board.stepCount;
    board.addScoreAction(score, pos, 1);
    breakItem(board, pos, kWaitForView, gone);
}

void battery(GameBoardLogic& board, IntCoord pos) {
    GameItemData& item = board.itemAt(pos);
    if (item.batteryCharge <= 0) return;
    --item.batteryCharge;
    // An empty battery is reported as gone but not marked `Destroyed`: it stays on the board,
    // where `rechargeBatteries` looks for a charge of 0.
    breakItem(board, pos, kWaitForView, item.batteryCharge == 0).intParam = 1;
}

// The item is marked `Destroyed`, yet the record says that it is not gone. The record is returned
// so that the caller can add to it.
Record& chameleon(GameBoardLogic& board, IntCoord pos) {
    destroy(board, pos);
    return breakItem(board, pos, kWaitForView, false);
}

void lamp(GameBoardLogic& board, IntCoord pos, bool gold) {
    GameItemData& item = board.itemAt(pos);
    // A full lamp takes no more hits and queues nothing; it stays full for `releaseMagicLamps` to
    // find.
    if (item.isFullyCharged()) return;
    ++item.lampLevel;
    breakItem(board, pos, kWaitForView, false).goldParam = gold;
}

void flyer(GameBoardLogic& board, IntCoord pos, bool gold) {
    destroy(board, pos);
    breakItem(board, pos, kWaitForView, false).goldParam = gold;
}

}  // namespace damage
