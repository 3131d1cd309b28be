/*
 * Carries a blast to what surrounds or covers a piece. `specialCoverAtPos` breaks the fences it
 * reaches, passes the blow on to the neighbours if asked, and then strikes the cell itself through
 * `effectBlockerAt`, where a cover comes before a blocker and gold is laid only if neither stopped
 * the blow. Floors are handled apart, by `specialCoverLightUpAtPos`. The `Blow` decides points,
 * reach and gold, while the item's status often decides whether it can be harmed again.
 */
#include "board/rules/hits/SpecialCoverLogic.h"

#include "board/GameBoardLogic.h"
#include "board/rules/features/GameExtandPlayLogic.h"
#include "board/rules/hits/Damage.h"
#include "board/rules/matching/ScoreCountLogic.h"

namespace {

using Status = GameItemStatusType;

/// What a blow pays for something worth `base`.
int scoreOf(const Blow& blow, int base) {
    return blow.silent ? 0 : points::scaled(base, blow.multiplier);
}

bool isStanding(const GameItemData& item) {
    return isOneOf(item.itemStatus, Status::Idle, Status::Landed);
}

/// At rest, or just struck by the blast that this blow belongs to.
bool isIdleOrHit(const GameItemData& item) {
    return isOneOf(item.itemStatus, Status::Idle, Status::Hit);
}

// Only a coloured piece that nothing covers passes the blow on to its neighbours.
bool canEffectAround(const GameItemData& item) {
    return item.isColorful() && item.isAvailable() && !item.hasLock() && !item.hasFurball() && !item.hasDandelion();
}

// A blow from the side is pickier than a direct one. Flyers, lamps and chameleons are not listed,
// so it passes them by unless one of the other tests lets them in, and a lock alone is not enough.
bool takesSideBlow(const GameItemData& item) {
    using enum GameItemType;
    return item.isAvailable() && (isOneOf(item.itemType, Snow, Venom, DigGround, DigJewel, HoneyJar, Coin) ||
                                  item.hasFurball() || item.hitPoints > 0 || item.hasDandelion() || item.hasChest());
}

// The two axes share one set of flower roots, so a flower that touches the piece on two sides
// grows once.
void hitNeighbours(GameBoardLogic& board, IntCoord pos, const Blow& blow) {
    SpecialCoverLogic::HitRoots hitRoots;
    const auto hitPair = [&](Around axis, TileSide first) {
        if (blow.around != axis && blow.around != Around::AllSides) return;
        const std::array cells{neighbour(pos, first), neighbour(pos, opposite(first))};
        for (IntCoord cell : cells) {
            if (board.isPosValid(cell) && takesSideBlow(board.itemAt(cell))) {
                // The neighbour gets a fresh blow that keeps only the silence: the multiplier is
                // back to 1 and no gold is laid.
                SpecialCoverLogic::effectBlockerAt(board, cell, {.silent = blow.silent});
            }
        }
        for (IntCoord cell : cells) SpecialCoverLogic::doEffectRafflesia(board, cell, hitRoots);
    };
    hitPair(Around::AboveAndBelow, TileSide::Top);
    hitPair(Around::LeftAndRight, TileSide::Left);
}

/// Returns whether there was a lock, a dandelion or a chest to take the blow.
bool hitCover(GameBoardLogic& board, IntCoord pos, const Blow& blow) {
    GameItemData& item = board.itemAt(pos);
    if (item.hasLock()) {
        damage::lock(board, pos, scoreOf(blow, points::kBlocker));
    } else if (item.hasDandelion()) {
        damage::dandelion(board, pos, 1);
    } else if (item.hasChest()) {
        damage::chest(board, pos, 1, scoreOf(blow, points::kChestLevel));
    } else {
        return false;
    }
    return true;
}

void hitFlyerOrLamp(GameBoardLogic& board, IntCoord pos) {
    const GameItemData& item = board.itemAt(pos);
    // Read before the blow lays any gold of its own, so this tells whether the floor was gold
    // already.
    const bool onGold = board.cellAt(pos).hasGoldFloor();
    if (item.isLamp()) {
        // A lamp is hit whatever its status; a flyer has to be idle or just struck. The flyer's
        // points ignore both the multiplier and the silence of the blow.
        damage::lamp(board, pos, onGold);
    } else if (isIdleOrHit(item)) {
        board.addScoreAction(points::kBlocker, pos, 1);
        damage::flyer(board, pos, onGold);
    }
}

void hitDigBlock(GameBoardLogic& board, IntCoord pos, const Blow& blow) {
    GameItemData& item = board.itemAt(pos);
    if (!item.digHitArmed) return;
    // Normally the block is disarmed until its dig record arms it again. With `keepDigHit` it
    // stays armed, so the next blow may take another level at once.
    item.digHitArmed = blow.keepDigHit;
    const auto dig =
        item.digGroundLevel > 0 ? GameExtandPlayLogic::decreaseDigGround : GameExtandPlayLogic::decreaseDigJewel;
    dig(board, pos, blow.multiplier, blow.silent);
}

void hitBlackCuteBall(GameBoardLogic& board, IntCoord pos, const Blow& blow) {
    damage::blackCuteBall(board, pos, 1, blow.silent ? 0 : points::kBlackCuteBall);
    // The ball holds this status until its record ends; if it has survived, `DestroySteps.cpp`
    // then sets it back to idle.
    board.itemAt(pos).addItemStatus(Status::Hit);
}

// A grey furball is damaged by each blow. A black one is only pinned: the first blow pays and
// marks it, and later ones do nothing while the mark lasts.
void hitFurball(GameBoardLogic& board, IntCoord pos, const Blow& blow) {
    GameItemData& item = board.itemAt(pos);
    const int score = points::scaled(points::kBlocker, blow.multiplier);
    if (item.furball == TileConst::GreyFurball) return damage::greyFurball(board, pos, score);
    if (item.furballPinned) return;
    item.furballPinned = true;
    board.tryDoOrderList(pos, order::kCrownHit);
    board.addScoreAction(score, pos, 1);
    board.addGameAction(GameBoardActionDataSet::create(GameItemActionType::BlackFurballStruck, 1, pos));
}

/// Returns whether the item stands between the blow and the floor, whether or not it took any harm.
bool hitBlocker(GameBoardLogic& board, IntCoord pos, const Blow& blow) {
    using enum GameItemType;
    const GameItemData& item = board.itemAt(pos);
    if (isOneOf(item.itemType, Butterfly, Life, MagicLamp)) {
        hitFlyerOrLamp(board, pos);
        // A flyer or a lamp does not shield the floor, so a gold blow still lays gold under it.
        return false;
    }
    if (item.is(Snow)) {
        // Snow that is already breaking loses no further layer, but it still stops the blow.
        if (isStanding(item)) damage::snow(board, pos, 1, scoreOf(blow, points::kBlocker));
    } else if (item.is(Venom)) {
        if (isStanding(item)) damage::venom(board, pos, scoreOf(blow, points::kBlocker));
    } else if (item.digGroundLevel > 0 || item.digJewelLevel > 0) {
        hitDigBlock(board, pos, blow);
    } else if (item.is(HoneyJar)) {
        if (isIdleOrHit(item)) damage::honeyJar(board, pos, points::kBlocker);
    } else if (item.is(BlackCuteBall)) {
        hitBlackCuteBall(board, pos, blow);
    } else if (item.is(Coin)) {
        if (isIdleOrHit(item)) damage::coin(board, pos, points::kBlocker);
    } else if (item.hasFurball()) {
        hitFurball(board, pos, blow);
    } else if (item.is(Battery)) {
        damage::battery(board, pos);
    } else if (item.is(Chameleon)) {
        if (isIdleOrHit(item)) damage::chameleon(board, pos);
    } else {
        // A poison bottle takes no harm here, yet it keeps gold off its floor. For anything else
        // the blow goes through.
        return item.is(PoisonBottle);
    }
    return true;
}

}  // namespace

void SpecialCoverLogic::specialCoverLightUpAtPos(GameBoardLogic& board, IntCoord pos, float multiplier,
                                                 UnderCoins underCoins) {
    if (!board.isPosValid(pos) || !board.itemAt(pos).canEffectLightUp()) return;
    const GameItemData& item = board.itemAt(pos);
    const GameBoardData& cell = board.cellAt(pos);
    const bool isCoin = item.is(GameItemType::Coin);
    // A coin shields the whole floor unless the caller asks to reach under it, and even then its
    // sand is spared below.
    if (isCoin && underCoins == UnderCoins::No) return;

    const auto pay = [&](int base) { ScoreCountLogic::addScoreToTotal(board, points::scaled(base, multiplier)); };
    if (cell.hasIce() && isIceMode(board.gameModeId)) {
        damage::ice(board, pos);
        pay(points::kBlocker);
    }
    // Sand pays a fixed amount, while the other floors pay by the multiplier.
    if (cell.sandCount > 0 && !isCoin) {
        damage::sand(board, pos);
        board.addScoreAction(points::kSand, pos, 1);
    }
    // A honey jar protects the puddle it stands on.
    if (cell.hasHoneyPuddle() && !item.is(GameItemType::HoneyJar)) {
        damage::honeyPuddle(board, pos);
        pay(points::kBlocker);
    }
    if (cell.hasMoss()) {
        damage::moss(board, pos);
        pay(points::kBlastedMoss);
    }
}

void SpecialCoverLogic::specialCoverAtPos(GameBoardLogic& board, IntCoord pos, const Blow& blow) {
    if (!board.isPosValid(pos)) return;
    const bool reachesAround = blow.around != Around::Nothing;
    // If no effect has reached a side of this cell, the fences around it are not tried either.
    if (!board.itemSideEffectMap.empty(pos)) {
        specialCoverFenceAtPos(board, pos, blow.multiplier);
        if (reachesAround) specialCoverAroundFenceAtPos(board, pos, blow.multiplier);
    }
    // The neighbours come first because the test reads the cell's own item, which the next step
    // may change.
    if (reachesAround && canEffectAround(board.itemAt(pos))) hitNeighbours(board, pos, blow);
    // A gold blow goes ahead even where the item takes no cover damage, since the floor may still
    // turn to gold.
    if (board.itemAt(pos).specialCoverEnable() || blow.gold) effectBlockerAt(board, pos, blow);
}

void SpecialCoverLogic::specialCoverFenceAtPos(GameBoardLogic& board, IntCoord pos, float multiplier) {
    if (!board.isPosValid(pos)) return;
    for (TileSide side : kSides) {
        // As with matches, a breakable fence is not enough: an effect must have reached that side,
        // and it is spent here.
        if (!board.cellAt(pos).fence.isBreakable(side) || !board.itemSideEffectMap.has(pos, side)) continue;
        board.subItemEffectSide(pos, side, false);
        damage::fence(board, pos, side);
        ScoreCountLogic::addScoreToTotal(board, points::scaled(points::kBlocker, multiplier));
    }
}

// Neighbours off the board need no test, because the called method rejects them.
void SpecialCoverLogic::specialCoverAroundFenceAtPos(GameBoardLogic& board, IntCoord pos, float multiplier) {
    for (TileSide side : kSides) specialCoverFenceAtPos(board, neighbour(pos, side), multiplier);
}

void SpecialCoverLogic::effectBlockerAt(GameBoardLogic& board, IntCoord pos, const Blow& blow) {
    if (!board.isPosValid(pos) || board.itemAt(pos).isEmpty) return;
    // The order is the rule: a cover that takes the blow saves the blocker, and either of them
    // saves the floor from gold.
    if (hitCover(board, pos, blow) || hitBlocker(board, pos, blow)) return;
    if (blow.gold) damage::layGold(board, pos);
}

void SpecialCoverLogic::doEffectRafflesia(GameBoardLogic& board, IntCoord pos, HitRoots& hitRoots) {
    if (!board.isPosValid(pos) || board.itemAt(pos).rafflesia.empty()) return;
    const IntCoord root = damage::rafflesiaRoot(board, pos);
    // The root stands for the whole flower. It is added to the set only after the status test, so
    // a destroyed flower is neither grown nor recorded.
    if (board.itemAt(root).itemStatus != Status::Destroyed && hitRoots.insert(root).second)
        damage::rafflesia(board, pos);
}
