/*
 * Steps the colour bomb's plans as small state machines, in which a call does the work of the
 * present phase or counts one frame of waiting. `targetIndex` is the frame counter and starts
 * again at 0 with each phase entered through `enter`. Targets are chosen early and kept in the
 * record until they are struck or set off. The bomb's cell is not emptied by its own plan:
 * `spendBomb` adds a separate clean-up record, which does so when its countdown is over. A pair of
 * bombs empties its two cells itself.
 */
#include "board/rules/plans/ColourBombPlans.h"

#include <cmath>

#include "board/GameBoardLogic.h"
#include "board/rules/hits/BombItemLogic.h"
#include "board/rules/hits/SpecialCoverLogic.h"
#include "board/rules/plans/DestructionPlanLogic.h"

namespace {

using Plan = GameBoardActionDataSet;
using Status = GameItemStatusType;

constexpr int kWindUpFrames = 12;
constexpr int kFramesBetweenBeams = 3;
/// From the last beam or flight to the first strike.
constexpr int kSuspenseFrames = 62;
constexpr int kFramesBetweenDetonations = 20;
constexpr int kSpreadEndFrames = 2;
constexpr int kCleanUpFrames = 10;
constexpr int kPairWindUpFrames = 200;

constexpr int kBombScore = 300;
constexpr int kPairScore = 5000;
constexpr float kPairFloorMultiplier = 3;

void enter(Plan& plan, ActionPhase next) {
    plan.phase = next;
    plan.targetIndex = 0;
}

/// Counts a frame of the present phase, and moves on after the last. Returns whether it did.
bool enterAfter(Plan& plan, int frames, ActionPhase next) {
    // The counter goes up before the test, so with 12 frames eleven calls return false and the
    // twelfth moves on. With 0 or 1 the first call does.
    if (++plan.targetIndex < frames) return false;
    enter(plan, next);
    return true;
}

bool hasNotStarted(const Plan& plan) {
    return plan.phase == phase::kNone || plan.phase == phase::kPass;
}

/// Whether a target keeps still for the bomb. Only what the strike will remove may be held, or nothing lets it go.
bool isHeldByBomb(const GameItemData& item) {
    return item.canBeEliminateByBirdAnimal() && item.special == Special::None &&
           !isOneOf(item.itemType, GameItemType::Crystal, GameItemType::Butterfly, GameItemType::Life);
}

/// A bomb goes off once. Blasters among its targets go off before its cell is cleared, and one of them may cross it:
/// set off again, it would clear its cell later still, taking whatever has fallen in there meanwhile.
void useUpBomb(GameBoardLogic& board, const Plan& plan) {
    board.itemAt(plan.firstPos).specialUsed = true;
}

void chooseTargets(GameBoardLogic& board, Plan& plan) {
    // 0 means that no colour was given, and the board chooses one. If it has none either, no
    // targets are gathered and the plan still runs through its phases.
    if (plan.intParam == 0) plan.intParam = static_cast<int>(board.getBirdEliminateColor());
    if (plan.intParam == 0) return;
    // The list points to items, not cells, so beams and strikes use the position that each item
    // has when they run.
    plan.aimItemList = board.getAimsForBird(static_cast<Colour>(plan.intParam));
    for (GameItemData* target : plan.aimItemList) {
        if (isHeldByBomb(*target)) target->addItemStatus(Status::BombFiring);
    }
}

void sendBeams(GameBoardLogic& board, const Plan& plan) {
    // Beams leave one after the other: the delays run 1, 4, 7 and so on.
    float delay = 1;
    for (const GameItemData* target : plan.aimItemList) {
        auto& beam =
            board.addGameAction(Plan::create(GameItemActionType::BombBeam, delay, target->position, plan.firstPos));
        beam.changeFlag = !target->hasLock() && !target->hasFurball();
        delay += kFramesBetweenBeams;
    }
}

void strikeTargets(GameBoardLogic& board, const Plan& plan) {
    // Marks the sides of all targets before the first strike, so that no strike runs with only
    // some of them marked.
    for (const GameItemData* target : plan.aimItemList) board.addItemEffectSide(target->position, TileSide::All, true);
    for (const GameItemData* target : plan.aimItemList) {
        // Drops the fraction of the multiplier: 2.7 strikes as 2.
        BombItemLogic::strikeBirdTarget(board, target->position, plan.firstPos, std::trunc(plan.floatParam));
    }
}

/// Pays for the bomb, hits its floor and has its cell emptied in a moment.
void spendBomb(GameBoardLogic& board, const Plan& plan, int cleanUpFrames) {
    const IntCoord pos = plan.firstPos;
    GameItemData& bomb = board.itemAt(pos);
    board.addScoreAction(kBombScore, pos, 1);
    // The bomb's colour goes into the clean-up record now, while the bomb is still in its cell.
    auto& cleanUp = DestructionPlanLogic::addPlan(board, GameItemActionType::BombCleanUp, cleanUpFrames, 0, pos);
    cleanUp.phase = phase::kAnimal;
    cleanUp.intParam = static_cast<int>(bomb.color);
    bomb.fallingSourcePos = bomb.fallingTargetPos = kNoCell;
    SpecialCoverLogic::specialCoverLightUpAtPos(board, pos, plan.floatParam);
}

// `RowBlaster` covers both kinds of line here. The direction is drawn for each flight in
// `specialBroughtBy`.
Special spreadKindOf(const Plan& plan) {
    if (plan.is(GameItemActionType::BombWithLine)) return Special::RowBlaster;
    return plan.is(GameItemActionType::BombWithWrap) ? Special::Wrap : Special::Butterfly;
}

Special specialBroughtBy(GameBoardLogic& board, const Plan& flight) {
    static constexpr std::array kLines{Special::RowBlaster, Special::ColumnBlaster};
    // The direction settles which cells the line will hit, and is drawn from `outcomes`, unlike a
    // butterfly's colour, which comes from `looks`.
    if (flight.is(GameItemActionType::SpreadLine)) return board.services().outcomes().pick(kLines);
    return flight.is(GameItemActionType::SpreadWrap) ? Special::Wrap : Special::Butterfly;
}

/// A booster gives the one bomb's cell twice.
std::array<IntCoord, 2> cellsOfPair(const Plan& plan) {
    return {plan.firstPos, plan.secondPos};
}

void startWave(GameBoardLogic& board, Plan& plan) {
    const bool onGold = board.cellAt(plan.firstPos).hasGoldFloor();
    // Keeps the length of the wave in frames, which the plan then waits out. Gold is read and the
    // wave started before the bombs are cleaned away.
    plan.intParam = BombItemLogic::startBirdBirdWave(board, plan.firstPos, plan.floatParam, onGold);
    board.addScoreAction(kPairScore, plan.firstPos, 1);
    for (IntCoord pos : cellsOfPair(plan)) board.itemAt(pos).cleanAnimalLikeData();
}

}  // namespace

void ColourBombPlans::stepColourBomb(GameBoardLogic& board, Plan& plan) {
    if (hasNotStarted(plan)) {
        useUpBomb(board, plan);
        enter(plan, phase::kInit);
    } else if (plan.phase == phase::kInit) {
        chooseTargets(board, plan);
        enter(plan, phase::kWait1);
    } else if (plan.phase == phase::kWait1) {
        enterAfter(plan, kWindUpFrames, phase::kSpread);
    } else if (plan.phase == phase::kSpread) {
        sendBeams(board, plan);
        enter(plan, phase::kWait2);
    } else if (plan.phase == phase::kWait2) {
        // Covers the sending of the beams and the pause after it: 5 targets give 5 * 3 + 62 = 77
        // frames, and none give 62.
        enterAfter(plan, static_cast<int>(plan.aimItemList.size()) * kFramesBetweenBeams + kSuspenseFrames,
                   phase::kBomb);
    } else if (plan.phase == phase::kBomb) {
        strikeTargets(board, plan);
        enter(plan, phase::kWait3);
    } else if (plan.phase == phase::kWait3) {
        enter(plan, phase::kOver);
    } else {
        // The bomb is paid for only after the strikes. The record goes last, since both calls
        // above its removal read it.
        spendBomb(board, plan, kCleanUpFrames);
        SpecialCoverLogic::specialCoverAtPos(board, plan.firstPos, {.around = Around::AllSides});
        board.destructionPlanList.remove(plan);
    }
}

void ColourBombPlans::stepSpread(GameBoardLogic& board, Plan& plan) {
    const IntCoord bomb = plan.firstPos;
    if (hasNotStarted(plan)) {
        enter(plan, phase::kInit);
    } else if (plan.phase == phase::kInit) {
        board.itemAt(bomb).addItemStatus(Status::BombFiring);
        const Colour colour = plan.animalType.color;
        // The cells are fixed here, but the pieces are not held as they are for a lone bomb, so
        // each flight checks its target again.
        plan.targetList = board.getPosListOfColor(colour != Colour::None ? colour : board.getBirdEliminateColor());
        enter(plan, phase::kWait1);
    } else if (plan.phase == phase::kWait1) {
        enterAfter(plan, kWindUpFrames, phase::kSpread);
    } else if (plan.phase == phase::kSpread) {
        BombItemLogic::setSignOfBombResWithBirdSpread(board, bomb, spreadKindOf(plan), plan.targetList);
        enter(plan, phase::kWait2);
    } else if (plan.phase == phase::kWait2) {
        const int frames =
            static_cast<int>(plan.targetList.size()) * DestructionPlanLogic::kFramesBetweenFlights + kSuspenseFrames;
        // The bomb is spent as the detonations begin, with a clean-up of one frame, so its cell
        // need not wait for the last of them.
        if (enterAfter(plan, frames, phase::kBombTime)) spendBomb(board, plan, 1);
    } else if (plan.phase == phase::kBombTime) {
        // Sets off one batch every 20 frames of the countdown, such as at 60, 40 and 20. 0 is also
        // a multiple of 20 and has to be ruled out.
        const bool isDue = plan.countdownFrames > 0 && plan.countdownFrames % kFramesBetweenDetonations == 0;
        // Tried on due frames only. The first try that finds nothing to set off ends the phase.
        if (isDue && !BombItemLogic::tryBombWithBombRes(board, bomb, plan.floatParam)) enter(plan, phase::kWait3);
    } else if (plan.phase == phase::kWait3) {
        enterAfter(plan, kSpreadEndFrames, phase::kOver);
    } else {
        board.destructionPlanList.remove(plan);
    }
}

void ColourBombPlans::stepSpreadFlight(GameBoardLogic& board, Plan& plan) {
    if (plan.phase != phase::kNone) return;
    // Set before the target is checked, so a flight whose target no longer suits is over as well,
    // and a second call changes nothing.
    plan.phase = phase::kButterflyOver;
    GameItemData& target = board.itemAt(plan.firstPos);
    // The cell was chosen some frames ago. What is there now may be something that cannot be
    // turned, or a special that must not be overwritten.
    if (!target.canBeEliminateByBirdAnimal() || target.special != Special::None || target.is(GameItemType::Butterfly))
        return;
    target.itemType = GameItemType::Piece;
    target.special = specialBroughtBy(board, plan);
}

void ColourBombPlans::stepBombWithBomb(GameBoardLogic& board, Plan& plan) {
    if (plan.phase == phase::kStart) {
        // Falling stays paused until the last branch of this method. Removing the plan before that
        // would leave the board frozen.
        board.fallingPaused = true;
        // With a booster both entries are the same cell, so its floor is hit twice.
        for (IntCoord pos : cellsOfPair(plan))
            SpecialCoverLogic::specialCoverLightUpAtPos(board, pos, kPairFloorMultiplier);
        SpecialCoverLogic::specialCoverAtPos(board, plan.secondPos,
                                             {.gold = board.cellAt(plan.firstPos).hasGoldFloor()});
        enter(plan, phase::kWaiting);
    } else if (plan.phase == phase::kWaiting) {
        enterAfter(plan, kPairWindUpFrames, phase::kCleanAll);
    } else if (plan.phase == phase::kCleanAll) {
        startWave(board, plan);
        enter(plan, phase::kWaiting1);
    } else if (plan.phase == phase::kWaiting1) {
        // `intParam` holds the wave's length, set by `startWave` in the phase before.
        enterAfter(plan, plan.intParam, phase::kOver);
    } else {
        board.fallingPaused = false;
        board.destructionPlanList.remove(plan);
    }
}

void ColourBombPlans::stepCleanUp(GameBoardLogic& board, Plan& plan) {
    if (!plan.isFinished()) return;
    GameItemData& bomb = board.itemAt(plan.firstPos);
    // Something else may stand in the cell by now, and a bomb under a furball stays. Only a cell
    // that was really emptied asks for a check of falling, but the record goes in either case.
    if (bomb.is(GameItemType::Piece) && !bomb.hasFurball()) {
        bomb.cleanAnimalLikeData();
        board.setNeedCheckFalling();
    }
    board.destructionPlanList.remove(plan);
}
