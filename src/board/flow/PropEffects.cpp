/*
 * Carries out a booster once its record has finished. `apply` picks the effect: the blasts only
 * start destruction plans, while the hammer, the forced swap and the making of a special change
 * the board at once. `startPlan` and `turnIntoSpecial` are the shared steps, and their order
 * matters, since the first reads the colour of the cell and the second may take it away.
 */
#include "board/flow/PropEffects.h"

#include "board/GameBoardLogic.h"
#include "board/modes/MoveMode.h"
#include "board/rules/hits/BombItemLogic.h"
#include "board/rules/hits/SpecialCoverLogic.h"
#include "board/rules/matching/SwapItemLogic.h"
#include "board/rules/plans/DestructionPlanLogic.h"

namespace {

using Plans = DestructionPlanLogic;

constexpr int kExtraMoves = 3;

/// A destruction plan as a booster starts it.
struct Plan {
    GameItemActionType type;
    int frames;
    float multiplier;
};

// The plain blasts and the single colour bomb hit with the common booster power. The bomb pairs
// bring powers of their own, as the swaps they imitate are of different strength.
constexpr Plan kRowBlast{GameItemActionType::RowBlast, Plans::kBlastFrames, power::kBooster};
constexpr Plan kColumnBlast{GameItemActionType::ColumnBlast, Plans::kBlastFrames, power::kBooster};
constexpr Plan kLargeBlast{GameItemActionType::WrapWithWrap, Plans::kBlastFrames, power::kBooster};
constexpr Plan kColourBomb{GameItemActionType::ColourBomb, Plans::kFlightFrames, power::kBooster};
constexpr Plan kBombWithLine{GameItemActionType::BombWithLine, Plans::kFlightFrames, power::kBombWithLine};
constexpr Plan kBombWithWrap{GameItemActionType::BombWithWrap, Plans::kFlightFrames, power::kBombWithWrap};
constexpr Plan kBombWithButterfly{GameItemActionType::BombWithButterfly, Plans::kFlightFrames,
                                  power::kBombWithButterfly};
constexpr Plan kBombWithBomb{GameItemActionType::BombWithBomb, Plans::kPairFrames, power::kBombWithBomb};

GameBoardActionDataSet& startPlan(GameBoardLogic& board, const Plan& plan, IntCoord pos) {
    GameBoardActionDataSet& record = Plans::addPlan(board, plan.type, plan.frames, plan.multiplier, pos);
    record.animalType.color = board.itemAt(pos).color;
    return record;
}

// Whatever the item was, it becomes an ordinary piece first. A colour bomb has no colour; the
// other specials keep the one the piece had, so a caller that still needs the old colour of a
// future bomb must save it beforehand.
void turnIntoSpecial(GameItemData& item, Special special) {
    item.itemType = GameItemType::Piece;
    item.changeItemType(special == Special::ColourBomb ? Colour::None : item.color, special);
    item.needUpdate = true;
}

void hammer(GameBoardLogic& board, IntCoord pos) {
    board.addItemEffectSide(pos, TileSide::All, true);
    // The flower covers several cells and is hit through its root, found by taking away the offset
    // of the part under the hammer. A part with offset (1, 1) at cell (4, 5) leads to root (3, 4).
    if (const Rafflesia& flower = board.itemAt(pos).rafflesia; !flower.empty()) {
        SpecialCoverLogic::HitRoots hitRoots;
        SpecialCoverLogic::doEffectRafflesia(board, pos - Rafflesia::offsetOf(flower.getType()), hitRoots);
    }
    SpecialCoverLogic::specialCoverLightUpAtPos(board, pos, 1, UnderCoins::Yes);
    BombItemLogic::tryCoverByBomb(board, pos, {});
    SpecialCoverLogic::specialCoverAtPos(board, pos, {});
    SpecialCoverLogic::specialCoverAroundFenceAtPos(board, pos, 1);
}

void forceSwap(GameBoardLogic& board, IntCoord a, IntCoord b) {
    // With `true` a swap that matches is also made here. One that matches nothing is made all the
    // same, by `swapItemData` below, but is not noted in `lastSwapPair`. The mode hears of both
    // cells either way.
    if (SwapItemLogic::trySwapedMatchItem(board, a, b, true)) {
        board.lastSwapPair = {a, b};
    } else {
        SwapItemLogic::swapItemData(board, a, b, true);
        board.itemAt(a).needUpdate = board.itemAt(b).needUpdate = false;  // The view shows the exchange already.
    }
    board.gameMode->afterSwap(a);
    board.gameMode->afterSwap(b);
}

/// The piece goes off as if a colour bomb had been swapped with it.
void colourBlast(GameBoardLogic& board, IntCoord pos) {
    GameItemData& item = board.itemAt(pos);
    const Special special = item.special;
    if (special == Special::ColourBomb) {
        // A bomb is paired with itself: both positions of the plan are this one cell.
        GameBoardActionDataSet& plan = startPlan(board, kBombWithBomb, pos);
        plan.secondPos = pos;
        plan.phase = phase::kStart;
        return;
    }

    // Colour and special are read before the piece is turned into a bomb, which would lose both. A
    // piece without a colour borrows one from the board.
    const Colour colour = item.color != Colour::None ? item.color : board.getBirdEliminateColor();
    turnIntoSpecial(item, Special::ColourBomb);
    if (special == Special::None) {
        item.itemStatus = GameItemStatusType::BombFiring;
        startPlan(board, kColourBomb, pos).intParam = static_cast<int>(colour);
        return;
    }
    const Plan& spread = isLineBlaster(special)     ? kBombWithLine
                         : special == Special::Wrap ? kBombWithWrap
                                                    : kBombWithButterfly;
    // `startPlan` reads the cell after it has become a bomb, so the saved colour is written over
    // what it recorded. `intParam` holds the old special here, whereas in the plain colour bomb
    // above it holds the colour.
    GameBoardActionDataSet& plan = startPlan(board, spread, pos);
    plan.animalType.color = colour;
    plan.intParam = static_cast<int>(special);
}

void makeSpecial(GameItemData& item, StartSpecial kind) {
    if (!item.isNormalAnimal()) return;  // The piece that was chosen has gone from a board still in motion.
    item.previousType = item.itemType;
    // `kSpecials` must list the specials in the order of `StartSpecial` from `RowBlaster` on:
    // `RowBlaster` gives index 0, the next kind 1. A kind before `RowBlaster` has no entry.
    const int index = static_cast<int>(kind) - static_cast<int>(StartSpecial::RowBlaster);
    turnIntoSpecial(item, kSpecials[static_cast<std::size_t>(index)]);
}

}  // namespace

void PropEffects::apply(GameBoardLogic& board, const GameBoardActionDataSet& record) {
    const IntCoord pos = record.firstPos;
    // Sides left over from earlier matches must not count towards this booster; the hammer adds
    // its own afterwards.
    board.itemSideEffectMap.clear();
    switch (record.propAction()) {
        case GamePropsActionType::Hammer: hammer(board, pos); break;
        case GamePropsActionType::ForceSwap: forceSwap(board, pos, record.secondPos); break;
        case GamePropsActionType::CrossBlast:
            startPlan(board, kRowBlast, pos);
            startPlan(board, kColumnBlast, pos);
            break;
        case GamePropsActionType::WrapBlast: startPlan(board, kLargeBlast, pos); break;
        case GamePropsActionType::ColourBlast: colourBlast(board, pos); break;
        case GamePropsActionType::AddMoves:
            // In a mode that does not count moves the cast gives null, and nothing is added.
            if (auto* mode = dynamic_cast<MoveMode*>(board.gameMode.get())) mode->getAddSteps(kExtraMoves);
            break;
        case GamePropsActionType::MakeSpecial:
            makeSpecial(board.itemAt(pos), static_cast<StartSpecial>(record.typeParam));
            break;
    }
}
