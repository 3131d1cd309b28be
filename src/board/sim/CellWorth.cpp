/*
 * Prices the cells of a board by what clearing them does for the remaining targets. The
 * constructor collects the wanted targets and fills two grids, one for floors and one for
 * blockers, and then adds the roads that ingredients need. The public queries combine these grids
 * with the piece in question. The grids are a snapshot, while the queries also read the live
 * board, so an object serves only the position it was built from.
 */
#include "board/sim/CellWorth.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/modes/DropDownMode.h"
#include "board/modes/SeaOrderMode.h"

namespace {

// Worths of things that are not targets themselves, kept below `kProgress` so that one wanted item
// outweighs one of these.
constexpr int kPiece = 10;
constexpr int kObstacle = 35;
constexpr int kSpreadingObstacle = 60;

}  // namespace

CellWorth::CellWorth(const GameBoardLogic& board) : board_(board) {
    // The targets come first because `weigh` consults them for both grids. The roads come last
    // because they add to the finished grids.
    for (const Target& target : board.gameMode->remainingTargets()) {
        if (target.count > 0) wanted_.insert(target.key);
    }
    for (IntCoord pos : kAllCells) {
        floors_[pos] = ofFloor(pos);
        blockers_[pos] = ofBlocker(board.itemAt(pos));
    }
    weighIngredientRoads();
}

bool CellWorth::wants(GameItemOrderType kind) const {
    // Matches on the kind alone, whatever the subtype; the overload with a whole key needs both to
    // agree.
    return std::ranges::count(wanted_, kind, &OrderKey::kind) > 0;
}

int CellWorth::ofMatch(const GameItemData& piece, IntCoord pos) const {
    int worth = floors_[pos] + (piece.hasLock() ? kObstacle : 0);
    // Where there are collect floors, a plain match takes a wanted piece off the board for nothing.
    worth += board_.isCollectFloorEnable() ? kPiece : ofPiece(piece);
    for (TileSide side : kSides) {
        // Neighbours add only their blockers, not their floors. The test for a used cell comes
        // before the grid is read.
        if (board_.isUsed(neighbour(pos, side))) worth += blockers_[neighbour(pos, side)];
        if (board_.cellAt(pos).fence.isBreakable(side)) worth += kObstacle;
    }
    return worth;
}

int CellWorth::ofBlast(IntCoord pos) const {
    if (!board_.isUsed(pos)) return 0;
    const GameItemData& item = board_.itemAt(pos);
    // On a locked cell a blast is credited with the lock alone; the floor and the piece are not
    // counted.
    if (item.hasLock()) return kObstacle;
    // A blocker hides what lies under it, so floor and piece count only where there is none.
    return blockers_[pos] > 0 ? blockers_[pos] : floors_[pos] + ofPiece(item);
}

int CellWorth::ofPlacing(const GameItemData& item, IntCoord pos) const {
    if (item.color != Colour::None && board_.cellAt(pos).collectColour() == item.color) return ofPiece(item);

    const auto* dropDown = dynamic_cast<const DropDownMode*>(board_.gameMode.get());
    if (!dropDown || !item.is(GameItemType::Ingredient)) return 0;
    const std::vector<IntCoord> road = dropDown->findRoad(pos);
    const bool leadsOut = board_.cellAt(road.back()).isIngredientExit;
    // Shorter roads are less negative: 3 cells to an exit give -300, while a road that ends
    // elsewhere gives -1800 on a board of nine rows. Callers compare two places by subtracting.
    return -kProgress * (leadsOut ? static_cast<int>(road.size()) : 2 * kBoardSize);
}

int CellWorth::ofPiece(const GameItemData& piece) const {
    if (piece.is(GameItemType::Life)) return weigh(order::kExplorer, kPiece);
    if (piece.isLamp() || piece.is(GameItemType::Butterfly)) return kObstacle;
    return piece.color != Colour::None ? weigh(order::pieces(piece.color), kPiece) : 0;
}

int CellWorth::ofFloor(IntCoord pos) const {
    const GameBoardData& cell = board_.cellAt(pos);
    // Clearing low on the board moves more pieces, and so starts more cascades.
    int worth = pos.row + ofIce(pos);
    if (cell.hasHoneyPuddle()) worth += weigh(order::kHoneyPuddle, 0);
    if (cell.hasMoss()) worth += weigh(order::kMoss, kPiece);
    return worth;
}

int CellWorth::ofIce(IntCoord pos) const {
    if (!board_.cellAt(pos).hasIce()) return 0;
    const auto* sea = dynamic_cast<const SeaOrderMode*>(board_.gameMode.get());
    // Outside the sea mode ice counts only when it is ordered. In that mode only ice over a listed
    // animal counts.
    if (!sea) return weigh(order::kIce, 0);
    const auto liesHere = [pos](const SeaAnimal& animal) { return animal.covers(pos); };
    return std::ranges::any_of(sea->seaAnimalList, liesHere) ? kProgress : 0;
}

int CellWorth::ofBlocker(const GameItemData& item) const {
    if (!item.isAvailable()) return 0;
    // What surrounds an item is tested before its type, so an item in a chest is priced as a
    // chest.
    if (item.hasChest()) return item.is(GameItemType::Crown) ? weigh(order::kCrown, kObstacle) : kObstacle;
    if (item.furball == TileConst::GreyFurball) return weigh(order::kGreyFurball, kObstacle);
    if (item.hasDandelion()) return kObstacle;
    switch (item.itemType) {
        case GameItemType::Snow: return weigh(order::kSnow, kObstacle);
        case GameItemType::Coin: return weigh(order::kCoin, kObstacle);
        case GameItemType::Venom: return weigh(order::kVenom, kSpreadingObstacle);
        case GameItemType::HoneyJar: return weigh(order::kHoneyPuddle, kPiece);
        case GameItemType::DigJewel: return weigh(order::kDigJewel, kObstacle);
        // Worth 100 if either rafflesia target is wanted, otherwise 35.
        case GameItemType::Rafflesia: return weigh(order::kRafflesia, weigh(order::kRafflesiaHit, kObstacle));
        case GameItemType::DigGround:
        case GameItemType::BlackCuteBall:
        case GameItemType::Chameleon: return kObstacle;
        default: return 0;
    }
}

void CellWorth::weighIngredientRoads() {
    const auto* dropDown = dynamic_cast<const DropDownMode*>(board_.gameMode.get());
    if (!dropDown) return;
    for (const GameItemData& item : board_.gameItemMap) {
        if (!item.is(GameItemType::Ingredient)) continue;
        for (IntCoord pos : dropDown->findRoad(item.position)) {
            // The ingredient's own cell is skipped. `ofBlast` reads only the blocker grid where
            // that is above zero, so the bonus goes there for blocked cells and to the floors for
            // free ones. Roads that share a cell add up, so two give it 200.
            if (pos != item.position) (blockers_[pos] > 0 ? blockers_ : floors_)[pos] += kProgress;
        }
    }
}
