// GameBoardLogic: the level's orders.

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/hub/GoldFloorCells.h"
#include "board/levels/LevelConfig.h"
#include "board/modes/GameMode.h"

namespace {

// Shown adds to the order and updates the screen, Silent adds to it without touching the screen,
// and Refused leaves the order as it was.
enum class Credit { Shown, Silent, Refused };

/// On a board with collect floors a plain match is not enough: the piece must reach a floor, or go with a bang.
Credit judge(const BoardMap& board, IntCoord pos, GameItemStatusType status) {
    if (!board.isCollectFloorEnable() || board.isCollectFloorCollectEnable(pos)) return Credit::Shown;
    if (status == GameItemStatusType::Hit) return Credit::Shown;
    if (status != GameItemStatusType::Matched) return Credit::Silent;
    // Off the collect floors, a matched line blaster earns its credit while a matched plain piece
    // earns none.
    return board.itemAt(pos).special != Special::None ? Credit::Shown : Credit::Refused;
}

BoardPoint originOfCredit(IntCoord pos, OrderKey key) {
    constexpr float kHalfCell = kCellSize / 2.0f;
    const BoardPoint centre = cellCentre(pos);
    // A rafflesia is credited at its root, the top left of its four cells.
    return key == order::kRafflesiaHit ? BoardPoint{centre.x + kHalfCell, centre.y - kHalfCell} : centre;
}

/// An order for a floor is shown on the board itself, and a count of 0 stands for all of it.
void completeFloorOrder(GameItemOrderData& floorOrder, int cells) {
    floorOrder.flyToPanel = false;
    // With needed at 0 and 12 cells, both needed and originalNeeded become 12. A count that the
    // level gives itself is kept.
    if (floorOrder.needed == 0) floorOrder.needed = floorOrder.originalNeeded = cells;
}

}  // namespace

GameItemOrderData& GameBoardLogic::addToOrderList(OrderKey key, int needed, bool flyToPanel) {
    return orderList.emplace_back(
        GameItemOrderData{.key = key, .needed = needed, .flyToPanel = flyToPanel, .originalNeeded = needed});
}

GameItemOrderData* GameBoardLogic::getOrder(OrderKey key) {
    // The const overload does the search. Casting the const away is allowed because this overload
    // runs only on a board that is not const.
    return const_cast<GameItemOrderData*>(std::as_const(*this).getOrder(key));
}

const GameItemOrderData* GameBoardLogic::getOrder(OrderKey key) const {
    const auto found = std::ranges::find(orderList, key, &GameItemOrderData::key);
    return found != orderList.end() ? &*found : nullptr;
}

void GameBoardLogic::checkOrder(int cellCount, const LevelConfig& config) {
    const int goldCells = config.propertyCount(TileConst::GoldFloor);
    // The order added here starts at 0, so the step below finds it and fills in the real count.
    if (goldCells > 0 && !getOrder(order::kGoldFloor)) {
        addToOrderList(order::kGoldFloor, 0, false);
        services_.showMessage("Error", "no gold floor in target");
    }
    if (auto* gold = getOrder(order::kGoldFloor)) {
        // What is left are the cells that can still turn gold. For example, 70 cells with 10
        // already gold and 5 that never can be give an order of 55.
        completeFloorOrder(*gold, cellCount - goldCells - config.sumPropertysCount(kNeverGoldFloor));
    }
    if (auto* moss = getOrder(order::kMoss)) completeFloorOrder(*moss, config.propertyCount(TileConst::Moss));
}

bool GameBoardLogic::checkOrderList(IntCoord pos, OrderKey key, OrderCredit credit) const {
    // With collect floors the answer depends on the place and the status, and a finished order
    // still passes. Without them, only an unfinished order counts.
    if (isCollectFloorEnable()) return getOrder(key) && judge(*this, pos, credit.status) == Credit::Shown;
    return std::ranges::any_of(orderList,
                               [key](const GameItemOrderData& entry) { return entry.key == key && !entry.finished; });
}

bool GameBoardLogic::tryDoOrderList(IntCoord pos, OrderKey key, OrderCredit credit) {
    if (!getOrder(key)) return false;
    const Credit verdict = judge(*this, pos, credit.status);
    if (verdict == Credit::Refused) return false;

    // Must be asked before the loop, which may set `finished`. That way the credit that completes
    // an order still returns true, and on a board without collect floors the ones after it return
    // false.
    const bool counted = checkOrderList(pos, key, credit);
    for (GameItemOrderData& entry : orderList) {
        if (entry.key != key) continue;
        entry.done += credit.count;
        if (entry.remaining() == 0) entry.finished = true;
        // A Silent credit has raised `done` by now, so the next Shown one brings the screen up to
        // date with both.
        if (verdict == Credit::Shown) setTargetNumber(key, entry.remaining(), originOfCredit(pos, key), credit.extra);
    }
    return counted;
}

void GameBoardLogic::setTargetNumber(OrderKey key, int remaining, BoardPoint from, int extra) {
    screen().setTargetNumber(key, remaining, from, extra);
}

std::vector<Target> GameBoardLogic::getTargetList() const {
    return gameMode->getTargetList();
}

int GameBoardLogic::getSnailTotalCount() const {
    const GameItemOrderData* snails = getOrder(order::kSnail);
    return snails ? snails->needed : 0;
}
