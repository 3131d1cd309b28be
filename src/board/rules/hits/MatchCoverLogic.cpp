/*
 * Works in two passes over the board. The first marks each cell as matched or with its count of
 * matched neighbours, hits floors and fences, and gathers one tally per group for the score. The
 * second reads those marks to hit locks, flyers, lamps, neighbouring blockers and flowers, and
 * then raises the combo. It needs the tallies that the first pass returned, and `matchGroupMap`
 * must not change in between, because each matched cell looks up its group there.
 */
#include "board/rules/hits/MatchCoverLogic.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "board/GameBoardLogic.h"
#include "board/rules/features/GameExtandPlayLogic.h"
#include "board/rules/hits/Damage.h"
#include "board/rules/matching/MatchItemLogic.h"
#include "board/rules/matching/ScoreCountLogic.h"

namespace {

using GroupTally = MatchCoverLogic::GroupTally;
using Tallies = MatchCoverLogic::Tallies;
/// Which group has hit which flower, by its root.
using FlowerHits = std::set<std::pair<IntCoord, int>>;

// Negative, so that it cannot be confused with a count of matched neighbours, which starts at 0.
constexpr int kMatchedMark = -1;
/// A group's points are shown larger than those of a single hit.
constexpr float kGroupScoreSize = 3;

// The sign of a group number only marks a cell that gets a new special, so it is dropped here. A
// position off the board counts as group 0, which lets callers pass neighbours unchecked.
int groupAt(const GameBoardLogic& board, IntCoord pos) {
    return board.isPosValid(pos) ? std::abs(board.matchGroupMap[pos]) : 0;
}

// A matched cell under a lock does not count: the match spends itself on the lock and does not
// reach the blockers beside it. The group test comes first because it also rejects cells off the
// board.
int matchedNeighbours(const GameBoardLogic& board, IntCoord pos) {
    return static_cast<int>(std::ranges::count_if(kSides, [&](TileSide side) {
        const IntCoord other = neighbour(pos, side);
        return groupAt(board, other) != 0 && board.itemAt(other).isUsed && !board.itemAt(other).hasLock();
    }));
}

/// Returns the points earned.
int hitFloors(GameBoardLogic& board, IntCoord pos) {
    // A lock shields the floors below it. Without one, a single match hits each kind of floor that
    // is present, and their points add up.
    if (board.itemAt(pos).hasLock()) return 0;
    const GameBoardData& cell = board.cellAt(pos);
    int score = 0;
    const auto hitIf = [&](bool present, auto hit, int worth) {
        if (!present) return;
        hit(board, pos);
        score += worth;
    };
    hitIf(cell.hasIce(), damage::ice, points::kBlocker);
    hitIf(cell.sandCount > 0, damage::sand, points::kSand);
    hitIf(cell.hasHoneyPuddle(), damage::honeyPuddle, points::kBlocker);
    hitIf(cell.hasMoss(), damage::moss, points::kBlocker);
    return score;
}

// Creates the tally when the scan first meets the group, so the merge cell and the base score are
// worked out once. The returned reference holds only until the next group is added to the vector.
GroupTally& tallyOf(GameBoardLogic& board, Tallies& groups, int id) {
    if (const auto known = std::ranges::find(groups, id, &GroupTally::id); known != groups.end()) return *known;
    groups.push_back({.id = id,
                      .mergePos = MatchItemLogic::calculateSpecialMergePos(board, id),
                      .flatScore = ScoreCountLogic::getScoreWithSpecialTypeCombine(board.matchGroupKindMap[id])});
    return groups.back();
}

void tallyCell(GameBoardLogic& board, IntCoord pos, GroupTally& group) {
    GameItemData& item = board.itemAt(pos);
    item.matchedInPass = true;
    group.pieces += item.canBeComboNum();
    if (item.canBeComboNumCrystal()) {
        group.flatScore += points::kCrystal;
        item.previousType = GameItemType::None;
    }
    if (item.canBeComboNumBalloon()) group.flatScore += points::kCrystal;
    // A negative number marks the cell where this match creates a special. That special is not
    // going off now, so it earns no bomb points.
    const bool isNewSpecial = board.matchGroupMap[pos] < 0;
    if (!isNewSpecial) group.flatScore += ScoreCountLogic::getScoreWithItemBomb(item);
    group.flatScore += hitFloors(board, pos);
    // One gold cell is enough to make the whole group spread gold.
    group.touchesGold |= board.cellAt(pos).hasGoldFloor();
}

void hitFences(GameBoardLogic& board, IntCoord pos) {
    for (TileSide side : kSides) {
        // The side must have a breakable fence and also a recorded effect that reaches it. The
        // effect is then used up, so it cannot break the same fence twice.
        if (!board.cellAt(pos).fence.isBreakable(side) || !board.itemSideEffectMap.has(pos, side)) continue;
        board.subItemEffectSide(pos, side, true);
        // A cell that belongs to a match breaks its fence without these points.
        if (groupAt(board, pos) == 0) board.addScoreAction(points::kBlocker, pos, 1);
        damage::fence(board, pos, side);
    }
}

void scoreGroups(GameBoardLogic& board, const Tallies& groups) {
    for (int index = 0; index < std::ssize(groups); ++index) {
        const GroupTally& group = groups[index];
        // Such a group earns nothing here, yet it keeps its place in the count, so the groups
        // after it still get the higher combo.
        if (group.mergePos == kNoCell) continue;
        const int combo = ScoreCountLogic::getComboWithCount(board, index + 1);
        // The combo multiplies the pieces alone. If a piece were worth 10, then 3 pieces at combo
        // 2 with a flat score of 40 would give 40 + 3 * 2 * 10 = 100.
        const int score = group.flatScore + group.pieces * combo * points::kPiece;
        ScoreCountLogic::addScoreToTotal(board, score);
        auto& popUp = board.addGameAction(GameBoardActionDataSet::create(GameItemActionType::Score, 1, group.mergePos));
        popUp.intParam = score;
        popUp.floatParam = kGroupScoreSize;
    }
}

// A lock takes the whole hit, so neither gold nor the item under it is touched. Ordinary pieces
// need nothing here, since their removal is not part of this class.
void doEffectAtByMatchAt(GameBoardLogic& board, IntCoord pos, bool gold) {
    const GameItemData& item = board.itemAt(pos);
    if (item.hasLock()) return damage::lock(board, pos, points::kBlocker);
    if (gold) damage::layGold(board, pos);
    if (!item.isAvailable()) return;
    if (isOneOf(item.itemType, GameItemType::Butterfly, GameItemType::Life)) damage::flyer(board, pos, gold);
    if (item.isLamp()) damage::lamp(board, pos, gold);
}

// When matches touch the cell on several sides, the first in this order decides: one above wins
// over one to the left.
Colour colourOfMatchBeside(const GameBoardLogic& board, IntCoord pos) {
    for (TileSide side : {TileSide::Top, TileSide::Left, TileSide::Right, TileSide::Bottom}) {
        if (groupAt(board, neighbour(pos, side)) != 0) return board.itemAt(neighbour(pos, side)).color;
    }
    return Colour::None;
}

// The first branch that fits takes the hit. Only snow and the black cute ball make use of the
// number of hits; the other blockers are struck once, however many matched cells touch them.
void hitBlockerBeside(GameBoardLogic& board, IntCoord pos, int hits) {
    GameItemData& item = board.itemAt(pos);
    if (item.is(GameItemType::Snow)) {
        // Three hits on snow with two layers take off two and pay for two, so the level cannot
        // drop below zero.
        const int layers = std::min(hits, tiles::kSnow.levelOf(item.snow));
        damage::snow(board, pos, layers, layers * points::kBlocker);
    } else if (item.is(GameItemType::Venom)) {
        damage::venom(board, pos, points::kBlocker);
    } else if (item.furball == TileConst::BlackFurball) {
        if (item.furballPinned) return;
        board.addGameAction(GameBoardActionDataSet::create(GameItemActionType::BlackFurballShaken, 1, pos));
    } else if (item.furball == TileConst::GreyFurball) {
        damage::greyFurball(board, pos, points::kBlocker);
    } else if (item.digGroundLevel > 0 && item.digHitArmed) {
        // Disarmed before the dig, so that matches in quick succession take one level; the dig
        // record arms the block again while it runs.
        item.digHitArmed = false;
        GameExtandPlayLogic::decreaseDigGround(board, pos, 1, false);
    } else if (item.digJewelLevel > 0 && item.digHitArmed) {
        item.digHitArmed = false;
        GameExtandPlayLogic::decreaseDigJewel(board, pos, 1, false);
    } else if (item.is(GameItemType::Coin)) {
        damage::coin(board, pos, points::kBlocker);
    } else if (item.is(GameItemType::Chameleon)) {
        // The colour is stored in the record because the chameleon changes only when the record
        // ends.
        damage::chameleon(board, pos).animalType.color = colourOfMatchBeside(board, pos);
    } else if (item.is(GameItemType::HoneyJar)) {
        damage::honeyJar(board, pos, points::kBlocker);
    } else if (item.is(GameItemType::BlackCuteBall)) {
        damage::blackCuteBall(board, pos, hits, points::kBlackCuteBall);
    }
}

/// `hits` is the number of matched cells next to this one.
void doEffectAtByMatchAround(GameBoardLogic& board, IntCoord pos, int hits) {
    // A dandelion or a chest takes the hit for whatever it covers. A bare blocker is hit only
    // while idle or landed, so one that is already breaking is left alone.
    const GameItemData& item = board.itemAt(pos);
    if (!item.isUsed || item.isEmpty || !item.isAvailable()) return;
    if (item.hasDandelion()) {
        damage::dandelion(board, pos, hits);
    } else if (item.hasChest()) {
        const int levels = std::min(hits, tiles::kChests.levelOf(item.chest));
        damage::chest(board, pos, levels, levels * points::kChestLevel);
    } else if (isOneOf(item.itemStatus, GameItemStatusType::Idle, GameItemStatusType::Landed)) {
        hitBlockerBeside(board, pos, hits);
    }
}

void growFlowerBeside(GameBoardLogic& board, IntCoord pos, FlowerHits& hits) {
    if (board.itemAt(pos).rafflesia.empty()) return;
    const GameItemData& root = board.itemAt(damage::rafflesiaRoot(board, pos));
    for (TileSide side : kSides) {
        const int group = groupAt(board, neighbour(pos, side));
        if (group == 0 || root.rafflesia.isRipe() || !board.itemSideEffectMap.has(pos, side)) continue;
        // A flower covers several cells, and a group may touch more than one of them. The pair of
        // root and group lets each group grow it once, while two groups may grow it twice.
        if (hits.emplace(root.position, group).second) damage::rafflesia(board, pos);
    }
}

}  // namespace

Tallies MatchCoverLogic::signEffectByMatchHelpMap(GameBoardLogic& board) {
    // The recorded sides must be fresh before the fences are tested below, or effects of an
    // earlier pass would break them.
    board.itemSideEffectMap.clear();
    board.countItemEffectSideForSwap();

    Tallies groups;
    for (IntCoord pos : kAllCells) {
        const int group = groupAt(board, pos);
        board.sideEffectMarkMap[pos] = group != 0 ? kMatchedMark : matchedNeighbours(board, pos);
        if (group != 0) tallyCell(board, pos, tallyOf(board, groups, group));
    }
    for (IntCoord pos : kAllCells) hitFences(board, pos);
    // Scoring waits until the scan is over, because the cells of a group are spread over the board
    // and its tally is complete only then.
    scoreGroups(board, groups);
    return groups;
}

void MatchCoverLogic::doEffectByMatchHelpMap(GameBoardLogic& board, const Tallies& groups) {
    FlowerHits flowerHits;
    for (IntCoord pos : kAllCells) {
        const int mark = board.sideEffectMarkMap[pos];
        if (mark == kMatchedMark) {
            // The lookup relies on a tally for each group in the map, which the first pass has
            // made.
            doEffectAtByMatchAt(board, pos,
                                std::ranges::find(groups, groupAt(board, pos), &GroupTally::id)->touchesGold);
        } else if (mark > 0) {
            doEffectAtByMatchAround(board, pos, mark);
            growFlowerBeside(board, pos, flowerHits);
        }
    }
    // Raised only after `scoreGroups` has run, since that adds each group's own place to the
    // count.
    if (!groups.empty()) ScoreCountLogic::addCombo(board, static_cast<int>(groups.size()));
}
