/*
 * Judges a level by the order list that the board holds. A loss by venom takes two steps:
 * `reachEndCondition` notes at the end of a turn that the venom is lost, and the next `useMove`
 * turns that note into the flag that ends the level. `afterFail` reads the same note to choose the
 * way of losing.
 */
#include "board/modes/OrderMode.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/levels/LevelConfig.h"
#include "board/levels/LevelNames.h"

void OrderMode::initModeSpecial(const LevelConfig& config) {
    // Comes first because it counts the tiles: `tileCount()`, passed on below, would otherwise
    // still be 0.
    GameMode::initModeSpecial(config);
    for (const Order& entry : config.orderList) board().addToOrderList(orderKeyOf(entry.k), entry.v, true);
    board().checkOrder(tileCount(), config);
}

void OrderMode::useMove() {
    if (venomLost_) {
        failNow_ = true;
        failReason = fail_reason::kVenom;
    }
    MoveMode::useMove();
}

bool OrderMode::reachEndCondition() {
    if (!venomLost_ && isVenomOrderHopeless()) {
        // The player gets one more move in which to see that, unless there is none to make.
        venomLost_ = true;
        // With no move left, `useMove` will not run again to set the reason, so it is set here.
        if (board().moveCount < 1) failReason = fail_reason::kVenom;
    }
    return failNow_ || MoveMode::reachEndCondition() || checkOrderListFinished();
}

void OrderMode::afterFail() {
    if (venomLost_) {
        GameMode::afterFail();
    } else {
        MoveMode::afterFail();
    }
}

std::vector<Target> OrderMode::getTargetList() const {
    std::vector<Target> targets = remainingTargets();
    std::erase_if(targets, [](const Target& target) { return target.count == 0; });
    return targets;
}

std::vector<Target> OrderMode::remainingTargets() const {
    std::vector<Target> targets;
    for (const GameItemOrderData& entry : board().orderList) {
        targets.push_back({entry.key, entry.remaining(), entry.flyToPanel});
    }
    return targets;
}

// An empty list counts as finished, since no entry fails the test.
bool OrderMode::checkOrderListFinished() const {
    return std::ranges::all_of(board().orderList,
                               [](const GameItemOrderData& entry) { return entry.remaining() == 0; });
}

bool OrderMode::isVenomOrderHopeless() {
    return targetIsVenom() && !hasOctopus() && !venomTargetReached() && getVenomCount() == 0;
}

bool OrderMode::targetIsVenom() const {
    return board().getOrder(order::kVenom) != nullptr;
}

bool OrderMode::venomTargetReached() const {
    return std::ranges::any_of(board().orderList, [](const GameItemOrderData& entry) {
        return entry.key == order::kVenom && entry.remaining() == 0;
    });
}

int OrderMode::getVenomCount() const {
    return board().getItemAmountByItemType(GameItemType::Venom);
}

// A yes is kept for the rest of the level, while a no is asked again at the next call. This is why
// the function is not const.
bool OrderMode::hasOctopus() {
    if (!octopusFound_) octopusFound_ = board().hasOctopus();
    return octopusFound_;
}
