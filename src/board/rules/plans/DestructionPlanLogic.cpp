/*
 * Advances the destruction plans by one frame and queues new ones. `update` walks the board's
 * list, and `runPlan` sends a running plan to the step function for its kind; blasts, colour bombs
 * and butterflies have their own step functions in other classes. Progress is kept in the plan
 * records, so nothing is remembered here between frames. `addPlan` puts a plan on the list, and it
 * leaves when it is finished or when its step removes it.
 */
#include "board/rules/plans/DestructionPlanLogic.h"

#include "board/GameBoardLogic.h"
#include "board/rules/plans/BlastPlans.h"
#include "board/rules/plans/ButterflyPlans.h"
#include "board/rules/plans/ColourBombPlans.h"

namespace {

using Plan = GameItemActionType;

void stepCollide(GameBoardLogic& board, GameBoardActionDataSet& plan) {
    // Waits until the presenter has marked the collision as over; until then the plan stays
    // listed.
    if (!plan.isOver()) return;
    plan.complete();
    board.destructionPlanList.remove(plan);
}

void runningGameItemAction(GameBoardLogic& board, GameBoardActionDataSet& plan) {
    switch (plan.itemAction()) {
        case Plan::RowBlast:
        case Plan::ColumnBlast: return BlastPlans::stepLine(board, plan);
        case Plan::WrapBlast: return BlastPlans::stepWrap(board, plan);
        case Plan::WrapWithWrap: return BlastPlans::stepWrapWithWrap(board, plan);
        case Plan::ColourBomb: return ColourBombPlans::stepColourBomb(board, plan);
        case Plan::BombWithLine:
        case Plan::BombWithWrap:
        case Plan::BombWithButterfly: return ColourBombPlans::stepSpread(board, plan);
        case Plan::SpreadLine:
        case Plan::SpreadWrap:
        case Plan::SpreadButterfly: return ColourBombPlans::stepSpreadFlight(board, plan);
        case Plan::BombWithBomb: return ColourBombPlans::stepBombWithBomb(board, plan);
        case Plan::Butterfly: return ButterflyPlans::stepFlight(board, plan);
        case Plan::ButterflyWithButterfly: return ButterflyPlans::stepPair(board, plan);
        case Plan::WrapWithButterfly:
        case Plan::LineWithButterfly: return ButterflyPlans::stepPickUp(board, plan);
        case Plan::Collide: return stepCollide(board, plan);
        default: return;
    }
}

void runPlan(GameBoardLogic& board, GameBoardActionDataSet& plan) {
    // A finished plan leaves before it can be stepped or shown again.
    if (plan.isFinished()) return board.destructionPlanList.remove(plan);
    // The countdown is touched only while the plan runs, so a plan that the presenter has not
    // started loses no time.
    if (plan.isRunning() && plan.countDown()) runningGameItemAction(board, plan);
    if (plan.is(Plan::BombCleanUp)) ColourBombPlans::stepCleanUp(board, plan);
    // A step above may have removed the plan, so the list is asked before the view gets it.
    if (board.destructionPlanList.holds(plan)) board.view().playPlanAction(plan);
}

Plan blastOf(Special kind) {
    if (kind == Special::Wrap) return Plan::WrapBlast;
    // Anything but a wrap or a row blaster becomes a column blast, so callers must pass one of the
    // three.
    return kind == Special::RowBlaster ? Plan::RowBlast : Plan::ColumnBlast;
}

}  // namespace

bool DestructionPlanLogic::update(GameBoardLogic& board) {
    if (board.destructionPlanList.empty()) return false;
    board.destructionPlanList.forEach([&](GameBoardActionDataSet& plan) { runPlan(board, plan); });
    return true;
}

GameBoardActionDataSet& DestructionPlanLogic::addBlast(GameBoardLogic& board, Special kind, IntCoord centre,
                                                       Colour colour, float multiplier) {
    auto& plan = addPlan(board, blastOf(kind), kBlastFrames, multiplier, centre);
    plan.animalType.color = colour;
    return plan;
}

GameBoardActionDataSet& DestructionPlanLogic::addPlan(GameBoardLogic& board, Plan type, int frames, float multiplier,
                                                      IntCoord first, IntCoord second) {
    auto plan = GameBoardActionDataSet::create(type, static_cast<float>(frames), first, second);
    // Set before the move below, which gives the pointer away.
    plan->floatParam = multiplier;
    return board.addDestructionPlanAction(std::move(plan));
}
