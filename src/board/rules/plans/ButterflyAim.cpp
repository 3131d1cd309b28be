/*
 * Picks the item a butterfly will hit and counts, in the item's `butterflyAimCount`, the flights
 * heading for it. The search filters the board into candidates, shuffles them from the board's
 * seed and runs ranked wishes over the shuffled list, so the ranking comes from the tables and the
 * shuffle settles ties. Taking off raises the count and arriving lowers it. In between, the item
 * is out of reach for other searches, except the one over sea animals, which accepts further
 * claims while there are hits left.
 */
#include "board/rules/plans/ButterflyAim.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/rules/features/SeededShuffle.h"

namespace {

using Items = std::vector<GameItemData*>;
using Wish = bool (*)(const GameItemData&, const GameBoardData&);

template <GameItemType type>
bool isA(const GameItemData& item, const GameBoardData&) {
    return item.is(type);
}

// Gold is wanted only where there is none yet and where none of these four other floors lies.
bool wantsGold(const GameItemData&, const GameBoardData& cell) {
    const auto floors = {cell.dyeFloor, cell.collectFloor, cell.conveyorFloor, cell.exploreRoad};
    return !cell.hasGoldFloor() &&
           std::ranges::all_of(floors, [](TileConst floor) { return floor == TileConst::None; });
}

/// What serves an order; of two rows for one order, the first is better.
struct OrderWish {
    OrderKey key;
    Wish wish;
};
// A key may have several rows. Each row is tried on the whole candidate list before the next, so a
// puddle anywhere on the board beats a jar.
constexpr OrderWish kOrderWishes[]{
    {order::kSnow, isA<GameItemType::Snow>},
    {order::kCoin, isA<GameItemType::Coin>},
    {order::kGoldFloor, wantsGold},
    {order::kRafflesia, isA<GameItemType::Rafflesia>},
    {order::kRafflesiaHit, isA<GameItemType::Rafflesia>},
    {order::kHoneyPuddle, [](const GameItemData&, const GameBoardData& cell) { return cell.hasHoneyPuddle(); }},
    {order::kHoneyPuddle, isA<GameItemType::HoneyJar>},
    {order::kExplorer, isA<GameItemType::Life>},
    {order::kCrown, isA<GameItemType::Crown>},
    {order::kMoss, [](const GameItemData&, const GameBoardData& cell) { return cell.hasMoss(); }},
};

/// What to hit when no order has a wish, the best first.
constexpr Wish kFallbacks[]{
    isA<GameItemType::Coin>,
    [](const GameItemData& item, const GameBoardData&) { return item.hasChest(); },
    [](const GameItemData& item, const GameBoardData&) { return item.hasLock(); },
    [](const GameItemData& item, const GameBoardData&) { return item.hasFurball(); },
    isA<GameItemType::Venom>,
    [](const GameItemData&, const GameBoardData& cell) { return cell.hasIce(); },
    isA<GameItemType::Crystal>,
    [](const GameItemData& item, const GameBoardData&) {
        // Leaves pieces and butterflies to the steps after this one, so other items go first.
        return !isOneOf(item.itemType, GameItemType::Butterfly, GameItemType::Piece);
    },
    [](const GameItemData& item, const GameBoardData&) { return item.isNormalAnimal(); },
};

// The filter for ingredients and candidates alike. A count above 0 means another flight has
// claimed the item, and a status other than idle or landed rules it out, as does being a colour
// bomb.
bool isWithinReach(const GameItemData& item) {
    using enum GameItemType;
    return !item.isEmpty && item.butterflyAimCount <= 0 && !item.specialUsed && item.isAvailable() &&
           isOneOf(item.itemStatus, GameItemStatusType::Idle, GameItemStatusType::Landed) &&
           !isOneOf(item.itemType, None, PoisonBottle, Explorer, ExplorerGoal) && item.special != Special::ColourBomb;
}

// On a shuffled list this is a random pick among the items that pass. Null means that none did.
template <typename Test>
GameItemData* firstThat(const GameBoardLogic& board, const Items& items, Test test) {
    const auto found =
        std::ranges::find_if(items, [&](GameItemData* item) { return test(*item, board.cellAt(item->position)); });
    return found == items.end() ? nullptr : *found;
}

// Any distance below counts: for an ingredient at row 2, column 4, a candidate at row 6 of that
// column will do and one at row 1 will not. Without such a candidate the first of the list is
// taken, so `candidates` must not be empty.
GameItemData* bestUnderIngredients(const GameBoardLogic& board, const Items& candidates, const Items& ingredients) {
    GameItemData* below = firstThat(board, candidates, [&](const GameItemData& item, const GameBoardData&) {
        return std::ranges::any_of(ingredients, [&](const GameItemData* ingredient) {
            return ingredient->position.col == item.position.col && ingredient->position.row < item.position.row;
        });
    });
    return below ? below : candidates.front();
}

/// Subtype 0 stands for every animal; 1, 2 and 3 for the small, the medium and the large ones.
bool isWantedAnimal(SeaAnimalKind kind, int subtype) {
    // The integer division puts kinds in pairs: 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give 3.
    // None is ruled out first, because subtype 0 would accept it.
    return kind != SeaAnimalKind::None && (subtype == 0 || subtype == (static_cast<int>(kind) + 1) / 2);
}

/// Several butterflies may go for one cell over an animal, as long as it has a hit to take for each.
bool hidesAnimal(const GameItemData& item, const GameBoardData& cell) {
    // Adds up the hits that the item's top, the item itself and its cell can take. With 1 + 1 + 2
    // = 4, a fourth flight may still claim the item and a fifth may not.
    const int hitsLeft = item.getTopCanBeBrokenTimes() + item.getItemCanBeBrokenTimes() + cell.canBeBrokenTimes();
    return cell.hasIce() && !item.is(GameItemType::None) && item.special != Special::ColourBomb &&
           item.butterflyAimCount < hitsLeft;
}

// Searches the board itself instead of the candidates, which lack the items already claimed.
GameItemData* bestOverSeaAnimals(GameBoardLogic& board, int subtype) {
    Items items;
    for (const GameBoardData& anchor : board.gameBoardMap) {
        if (!isWantedAnimal(anchor.seaAnimal, subtype)) continue;
        // The last cell is inclusive: an animal of 2 rows by 1 column anchored at row 2, column 3
        // ends at row 3, column 3.
        const IntCoord last = anchor.position + seaAnimalSize(anchor.seaAnimal) - IntCoord{1, 1};
        const SeaAnimal animal{anchor.position.row, anchor.position.col, last.row, last.col};
        for (IntCoord pos : kAllCells) {
            if (animal.covers(pos) && hidesAnimal(board.itemAt(pos), board.cellAt(pos)))
                items.push_back(&board.itemAt(pos));
        }
    }
    shuffleFromSeed(items, board.randomSeed);
    // The least claimed item wins, which spreads the flights over the cells. Among equals
    // `min_element` returns the first, so the shuffle above decides.
    return items.empty() ? nullptr : *std::ranges::min_element(items, {}, &GameItemData::butterflyAimCount);
}

// Sea animal and piece orders are answered apart from the table, as their keys also carry a
// subtype or a colour. Null sends the caller on to its next order.
GameItemData* bestForOrder(GameBoardLogic& board, const Items& candidates, OrderKey key) {
    if (key.kind == GameItemOrderType::SeaAnimal) return bestOverSeaAnimals(board, key.subtype);
    if (key.kind == GameItemOrderType::Piece) {
        return firstThat(board, candidates, [&](const GameItemData& item, const GameBoardData&) {
            return item.is(GameItemType::Piece) && order::pieces(item.color) == key;
        });
    }
    for (const OrderWish& row : kOrderWishes) {
        if (row.key != key) continue;
        if (GameItemData* item = firstThat(board, candidates, row.wish)) return item;
    }
    return nullptr;
}

}  // namespace

GameItemData* ButterflyAim::findAimItem(GameBoardLogic& board) {
    const auto isIngredient = [](const GameItemData& item) { return item.is(GameItemType::Ingredient); };
    const Items ingredients =
        board.getItems([&](const auto& item) { return isWithinReach(item) && isIngredient(item); });
    Items candidates = board.getItems(
        [&](const auto& item) { return isWithinReach(item) && !isIngredient(item) && !item.hasDandelion(); });
    // Ends the search before the sea animals are looked at, too. The later uses of
    // `candidates.front()` rely on this check.
    if (candidates.empty()) return nullptr;
    shuffleFromSeed(candidates, board.randomSeed);

    // While an ingredient is within reach, the orders and fallbacks below are not consulted.
    if (!ingredients.empty()) return bestUnderIngredients(board, candidates, ingredients);
    for (const GameItemOrderData& order : board.orderList) {
        if (order.remaining() == 0) continue;
        if (GameItemData* item = bestForOrder(board, candidates, order.key)) return item;
    }
    for (Wish wish : kFallbacks) {
        if (GameItemData* item = firstThat(board, candidates, wish)) return item;
    }
    return candidates.front();
}

std::optional<IntCoord> ButterflyAim::takeOff(GameBoardLogic& board, GameBoardActionDataSet& record) {
    GameItemData* target = findAimItem(board);
    if (!target) return std::nullopt;
    // The claim sits on the item, while the record keeps only the cell. Each claim needs one
    // `arrive`, or the item stays closed to later searches.
    ++target->butterflyAimCount;
    record.secondPos = target->position;
    return target->position;
}

// Looks the cell up afresh, so the item there may be one without a claim. The count then stays at
// 0: at -1, `hidesAnimal` would let one flight too many through.
void ButterflyAim::arrive(GameBoardLogic& board, IntCoord target) {
    int& count = board.itemAt(target).butterflyAimCount;
    count = std::max(count - 1, 0);
}
