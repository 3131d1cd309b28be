/*
 * Answers questions about the board by scanning the cell grid and the item grid, and keeps the few
 * fields that tie the two together. Small predicates at the top fix what a colour bomb may take,
 * so that the queries returning positions and those returning pointers agree. Questions about
 * whether a level has a feature are scanned once and remembered, while questions about work to do
 * now are scanned on each call. Blocking is worked out on the item first and then mirrored to its
 * cell.
 */
#include "board/model/BoardMap.h"

#include <algorithm>

namespace {

// The optional is empty until the first call, so a remembered false also saves the scan. Nothing
// here empties it again, and replacing a grid leaves it as it was; the first question must
// therefore come after the level is laid out.
template <typename Records, typename Test>
bool cachedAnyOf(std::optional<bool>& cache, const Records& records, Test test) {
    if (!cache) cache = std::ranges::any_of(records, test);
    return *cache;
}

auto hasFloor(TileConst GameBoardData::*floor) {
    return [floor](const GameBoardData& cell) { return cell.*floor != TileConst::None; };
}

/// Neither on its way out nor in the air.
bool staysForBird(const GameItemData& item) {
    using enum GameItemStatusType;
    return item.isUsed && !isOneOf(item.itemStatus, Hit, Falling, BombFiring, Destroyed);
}

// Shared by `getPosListOfColor` and `getAimsForBird`, which must pick the same items.
bool isBirdTarget(const GameItemData& item, Colour colour) {
    return item.color == colour && staysForBird(item) && item.canBeCoverByBirdAnimal();
}

bool votesForBirdColour(const GameItemData& item) {
    // A negative row and {0, 0} both read as no blast source. Items that a blast has reached don't
    // vote, so the choice rests on what will be left.
    const bool reachedByBlast = item.bombFromPos.row >= 0 && item.bombFromPos != IntCoord{0, 0};
    return staysForBird(item) && item.isAvailable() && item.isColorful() && !item.hasDandelion() && !item.hasChest() &&
           !reachedByBlast;
}

}  // namespace

BoardMap::BoardMap() {
    // Each record learns its own position, so a pointer handed out by a query can be traced back
    // to its cell.
    for (IntCoord pos : kAllCells) cellAt(pos).position = itemAt(pos).position = pos;
}

bool BoardMap::checkMatchQuick(IntCoord pos, Colour colour) const {
    // Counts matching pieces outwards from the cell, 0 to 2, and stops at the first that differs.
    // Positions off the board read as `Colour::None`, so no bounds check is needed, but the colour
    // asked about must be a real one.
    const auto runTowards = [&](TileSide side) {
        const IntCoord step = stepAcross(side);
        if (getColorOfGameItem(pos + step) != colour) return 0;
        return getColorOfGameItem(pos + step * 2) == colour ? 2 : 1;
    };
    // The piece itself is the third of the run: one match on the left and one on the right give 1
    // + 1 = 2, which is enough. One above and one on the left don't add up, as they lie on
    // different lines.
    return runTowards(TileSide::Top) + runTowards(TileSide::Bottom) >= 2 ||
           runTowards(TileSide::Left) + runTowards(TileSide::Right) >= 2;
}

bool BoardMap::isCrownFlyEnable(IntCoord pos) const {
    return itemAt(pos).is(GameItemType::Crown) && !itemAt(pos).hasChest();
}

bool BoardMap::isCollectFloorCollectEnable(IntCoord pos) const {
    const GameItemData& item = itemAt(pos);
    return item.color != Colour::None && cellAt(pos).collectColour() == item.color && !item.isEnteringClip &&
           !item.isBlocked;
}

// A fence counts when the cells on both sides of it are inside, so one along the outer edge
// doesn't, and a single cell is never divided. Both cells get visited, so it doesn't matter which
// of them holds the fence.
bool BoardMap::areaDevidedByRope(IntCoord topLeft, IntCoord bottomRight) const {
    const auto isInside = [&](IntCoord pos) {
        return pos.row >= topLeft.row && pos.row <= bottomRight.row && pos.col >= topLeft.col &&
               pos.col <= bottomRight.col;
    };
    return std::ranges::any_of(kAllCells, [&](IntCoord pos) {
        return isInside(pos) && std::ranges::any_of(kSides, [&](TileSide side) {
                   return cellAt(pos).fence.hasSide(side) && isInside(neighbour(pos, side));
               });
    });
}

bool BoardMap::isCollectFloorEnable() const {
    return cachedAnyOf(collectFloorCache_, gameBoardMap, hasFloor(&GameBoardData::collectFloor));
}

bool BoardMap::isConveyorFloorEnable() const {
    return cachedAnyOf(conveyorFloorCache_, gameBoardMap, hasFloor(&GameBoardData::conveyorFloor));
}

bool BoardMap::isFlipFloorEnable() const {
    return cachedAnyOf(flipFloorCache_, gameBoardMap, hasFloor(&GameBoardData::flipFloor));
}

bool BoardMap::isDandelionEnable() const {
    return cachedAnyOf(dandelionCache_, gameItemMap, &GameItemData::hasDandelion);
}

bool BoardMap::isCrownEnable() const {
    return cachedAnyOf(crownCache_, gameItemMap, [](const GameItemData& item) { return item.is(GameItemType::Crown); });
}

// Not cached, unlike `isCollectFloorEnable`, because the answer changes as pieces move.
bool BoardMap::isCollectFloorCollectEnable() const {
    return std::ranges::any_of(kAllCells, [this](IntCoord pos) { return isCollectFloorCollectEnable(pos); });
}

bool BoardMap::isDandelionFlyEnable() const {
    return std::ranges::any_of(gameItemMap,
                               [](const GameItemData& item) { return item.hasDandelion() && item.dandelion.isRipe(); });
}

bool BoardMap::isCrownFlyEnable() const {
    return std::ranges::any_of(kAllCells, [this](IntCoord pos) { return isCrownFlyEnable(pos); });
}

// Counts every slot of the grid, whatever its `isUsed` says.
int BoardMap::getItemAmountByItemType(GameItemType type) const {
    return static_cast<int>(std::ranges::count(gameItemMap, type, &GameItemData::itemType));
}

bool BoardMap::isItemAllStable() const {
    return std::ranges::all_of(gameItemMap, [](const GameItemData& item) {
        return !item.isUsed || item.isEmpty || item.is(GameItemType::None) || item.isIdle();
    });
}

std::vector<GameItemData*> BoardMap::getMoveAnimalNormalItem() {
    return getItems([](const GameItemData& item) { return item.canBeSwap() && item.isNormalAnimal(); });
}

Colour BoardMap::getBirdEliminateColor() const {
    Colour commonest = Colour::None;
    std::ptrdiff_t most = 0;
    for (Colour colour : kColours) {
        const auto votes = std::ranges::count_if(gameItemMap, [colour](const GameItemData& item) {
            return item.color == colour && votesForBirdColour(item);
        });
        // The strict comparison keeps the earlier colour on a tie: votes of 4, 6 and 6 choose the
        // second. A colour without votes can't beat the initial 0, so a board without voters gives
        // `None`.
        if (votes > most) {
            most = votes;
            commonest = colour;
        }
    }
    return commonest;
}

std::vector<IntCoord> BoardMap::getPosListOfColor(Colour colour) const {
    std::vector<IntCoord> cells;
    // Without this, colourless items could pass the colour test.
    if (colour == Colour::None) return cells;
    std::ranges::copy_if(kAllCells, std::back_inserter(cells),
                         [&](IntCoord pos) { return isBirdTarget(itemAt(pos), colour); });
    return cells;
}

std::vector<GameItemData*> BoardMap::getAimsForBird(Colour colour) {
    return getItems([colour](const GameItemData& item) { return isBirdTarget(item, colour); });
}

std::vector<GameItemData*> BoardMap::getCloumnDestructibleItems(IntCoord pos) {
    std::vector<GameItemData*> items;
    for (TileSide side : {TileSide::Bottom, TileSide::Top}) {
        // Starts at the neighbour, so the cell the blast comes from is not in the result.
        for (IntCoord at = neighbour(pos, side); isPosValid(at); at = neighbour(at, side)) {
            GameItemData& item = itemAt(at);
            // Skipped cells don't stop the blast; the walk goes on to the cells behind them.
            if (!cellAt(at).isUsed || cellAt(at).flipFloor == TileConst::FlipFloorCovering) continue;
            if (item.hasChest() || item.hasLock() || item.hasDandelion()) continue;
            items.push_back(&item);
            // Such a coin is taken itself but shields what lies behind it. The break ends this
            // direction alone: a coin two cells below stops the walk down after two items, and the
            // walk up still runs.
            if (item.is(GameItemType::Coin) && item.getItemLevel() > 0) break;
        }
    }
    return items;
}

bool BoardMap::checkItemBlock(IntCoord pos) {
    // The flag is raised here but never lowered, so the returned value may stem from an earlier
    // call for another cell.
    if (itemAt(pos).checkBlock()) blockerChanged = true;
    cellAt(pos).isBlocked = itemAt(pos).isBlocked;
    return blockerChanged;
}

void BoardMap::checkRafflesia(IntCoord pos, Rafflesia::Type part) {
    // Must run first: it copies the item's blocked state to the cell, and the assignments below
    // then have the last word.
    checkItemBlock(pos);
    GameBoardData& cell = cellAt(pos);
    GameItemData& item = itemAt(pos);
    if (part == Rafflesia::Type::None) {
        cell.needUpdate = true;
        cell.isBlocked = false;
        item.clearRafflesia();
        item.cleanAnimalLikeData();
        return;
    }
    // Setting `isUsed` as well makes a hole a proper cell once a flower covers it.
    cell.isBlocked = cell.isUsed = true;
    item.itemType = GameItemType::Rafflesia;
    item.isBlocked = true;
    // A part that already has a state keeps it, so a repeated call changes its type without
    // starting the flower afresh.
    if (item.rafflesia.empty()) item.rafflesia.setState(TileConst::RafflesiaNew);
    item.rafflesia.setType(part);
}
