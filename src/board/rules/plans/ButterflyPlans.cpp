/*
 * Plays a butterfly's swap with another special and the flights that come of it. A combination
 * takes three calls: it clears the two swapped cells, adds its flights as plans of their own, and
 * is removed. Colours, load and gold pass from the combination's record to the flight's, and
 * `land` reads them there. A flight does nothing until its closing phase is written from outside,
 * then hits its target and gives up the claim on it.
 */
#include "board/rules/plans/ButterflyPlans.h"

#include <numeric>

#include "board/GameBoardLogic.h"
#include "board/rules/hits/BombItemLogic.h"
#include "board/rules/hits/SpecialCoverLogic.h"
#include "board/rules/plans/ButterflyAim.h"
#include "board/rules/plans/DestructionPlanLogic.h"

namespace {

using Plan = GameBoardActionDataSet;
using Plans = DestructionPlanLogic;

constexpr int kCombinationScore = 5000;
constexpr float kCombinationFloorMultiplier = 3;
constexpr int kButterfliesOfAPair = 3;

/// Takes the two swapped pieces off the board, noting the butterfly's colour and that of its load.
void clearSwappedCells(GameBoardLogic& board, Plan& plan) {
    board.addScoreAction(kCombinationScore, plan.firstPos, 1);
    // Each pass handles one cell and knows its partner. The colour must be noted before the item
    // is cleaned, and gold on the partner's floor is carried over to this cell.
    for (const auto& [pos, other] : {std::pair{plan.firstPos, plan.secondPos}, {plan.secondPos, plan.firstPos}}) {
        GameItemData& item = board.itemAt(pos);
        (item.is(GameItemType::Butterfly) ? plan.animalType.color : plan.secondColour) = item.color;
        // A pair of butterflies hit its floors when it was swapped.
        if (!plan.is(GameItemActionType::ButterflyWithButterfly)) {
            SpecialCoverLogic::specialCoverLightUpAtPos(board, pos, kCombinationFloorMultiplier);
        }
        item.cleanAnimalLikeData();
        SpecialCoverLogic::specialCoverAtPos(board, pos, {.gold = board.cellAt(other).hasGoldFloor()});
    }
    board.setNeedCheckFalling();
}

/// Sends a butterfly from between the two swapped cells.
Plan& release(GameBoardLogic& board, const Plan& plan, Colour colour, Special load) {
    // The flight has no cell of its own, so it starts from the point halfway between the two cell
    // centres: x of 1 and 2 give 1.5. Callers use the returned record to add what the flight
    // carries.
    Plan& flight = Plans::addPlan(board, GameItemActionType::Butterfly, Plans::kFlightFrames, plan.floatParam, kNoCell);
    const BoardPoint first = cellCentre(plan.firstPos);
    const BoardPoint second = cellCentre(plan.secondPos);
    flight.viewPoint = {std::midpoint(first.x, second.x), std::midpoint(first.y, second.y)};
    flight.animalType.color = colour;
    flight.intParam = static_cast<int>(load);
    return flight;
}

void releaseWithLoad(GameBoardLogic& board, const Plan& plan) {
    // The load must already be in `intParam` when the plan starts, as clearing the cells notes
    // colours only.
    Plan& flight = release(board, plan, plan.animalType.color, static_cast<Special>(plan.intParam));
    flight.secondColour = plan.secondColour;
    flight.goldParam = plan.goldParam;
}

// Gold under either cell gilds all three flights. `Special::Butterfly` is neither a line nor a
// wrap, so `land` gives each a plain hit.
void releaseThree(GameBoardLogic& board, const Plan& plan) {
    const bool onGold = board.cellAt(plan.firstPos).hasGoldFloor() || board.cellAt(plan.secondPos).hasGoldFloor();
    for (int count = 0; count < kButterfliesOfAPair; ++count) {
        release(board, plan, board.services().looks().pick(kColours), Special::Butterfly).goldParam = onGold;
    }
}

// Does one step a call, with the phases tested from last to first. A phase other than these two
// counts as the beginning, so the first call clears, the second sends and the third removes.
void stepCombination(GameBoardLogic& board, Plan& plan, void (*send)(GameBoardLogic&, const Plan&)) {
    if (plan.phase == phase::kButterflyOver) {
        board.destructionPlanList.remove(plan);
    } else if (plan.phase == phase::kStart) {
        plan.phase = phase::kButterflyOver;
        send(board, plan);
    } else {
        plan.phase = phase::kStart;
        clearSwappedCells(board, plan);
    }
}

}  // namespace

void ButterflyPlans::stepFlight(GameBoardLogic& board, Plan& plan) {
    if (plan.phase != phase::kButterflyOver) return;
    // Landing reads the record, so it has to come before the removal.
    land(board, plan);
    board.destructionPlanList.remove(plan);
}

void ButterflyPlans::stepPickUp(GameBoardLogic& board, Plan& plan) {
    stepCombination(board, plan, releaseWithLoad);
}

void ButterflyPlans::stepPair(GameBoardLogic& board, Plan& plan) {
    stepCombination(board, plan, releaseThree);
}

void ButterflyPlans::land(GameBoardLogic& board, const Plan& flight) {
    const IntCoord target = flight.secondPos;
    // A flight without a target made no claim, so leaving before `arrive` is right.
    if (!board.isPosValid(target)) return;
    if (const auto load = static_cast<Special>(flight.intParam); isLineOrWrap(load)) {
        Plans::addBlast(board, load, target, flight.secondColour, 1).goldParam = flight.goldParam;
    } else {
        // The flower hits are collected for this landing alone, so an earlier landing has no
        // effect on them.
        SpecialCoverLogic::HitRoots hitRoots;
        SpecialCoverLogic::specialCoverLightUpAtPos(board, target, 1, UnderCoins::Yes);
        BombItemLogic::tryCoverByBomb(board, target, {});
        SpecialCoverLogic::specialCoverAtPos(board, target, {.gold = flight.goldParam != gold::kNone});
        SpecialCoverLogic::doEffectRafflesia(board, target, hitRoots);
        board.setNeedCheckFalling();
    }
    // Both branches end here, so a landing gives up its claim once, whether it hit the cell or set
    // off a load.
    ButterflyAim::arrive(board, target);
}
