/*
 * Starts the combinations of two swapped pieces. `trySwapedSpecialItem` decides whether a pair
 * combines, exchanges the two where the move calls for it, and passes them to `combine`. A pair
 * with a colour bomb queues its plan directly; other pairs first get a Collide plan, whose
 * callback runs the matching pair function later. The pair functions work from cells rather than
 * items, and leave their results on the board as plans, blasts, scores and order credits.
 */
#include "board/rules/matching/SpecialMatchLogic.h"

#include "board/GameBoardLogic.h"
#include "board/rules/hits/BombItemLogic.h"
#include "board/rules/hits/SpecialCoverLogic.h"
#include "board/rules/matching/SwapItemLogic.h"
#include "board/rules/plans/DestructionPlanLogic.h"

namespace {

using Plan = GameItemActionType;
using Plans = DestructionPlanLogic;
using Combination = void (*)(GameBoardLogic&, IntCoord, IntCoord);

constexpr int kLoneSpecialScore = 200;
constexpr int kLineWithLineScore = 500;
constexpr int kWrapWithLineScore = 1000;
constexpr int kWrapWithWrapScore = 1500;
constexpr int kWrapWithWrapFrames = 20;

bool isSpecial(const GameItemData& item) {
    return item.special != Special::None;
}

bool isButterflyPiece(const GameItemData& item) {
    return item.is(GameItemType::Butterfly);
}

void credit(GameBoardLogic& board, IntCoord pos, std::initializer_list<OrderKey> orders) {
    for (OrderKey key : orders) board.tryDoOrderList(pos, key);
}

// Marks both specials as spent. `lineAndLine` reads this flag on its centre before it adds any
// blasts, so there the call has to come last.
void useUp(GameBoardLogic& board, IntCoord a, IntCoord b) {
    board.itemAt(a).specialUsed = board.itemAt(b).specialUsed = true;
}

// A partner without a colour can't say what the bomb should take, so the board chooses.
Colour colourToTake(const GameBoardLogic& board, IntCoord partner) {
    const Colour colour = board.itemAt(partner).color;
    return colour != Colour::None ? colour : board.getBirdEliminateColor();
}

// Here the colour travels in `animalType.color` and the special in `intParam`. `birdAndColor` puts
// the colour in `intParam` instead, so the field has to be read according to the plan's type.
void addSpread(GameBoardLogic& board, Plan type, float power, IntCoord bomb, IntCoord partner, Special spread) {
    auto& plan = Plans::addPlan(board, type, Plans::kFlightFrames, power, bomb, partner);
    plan.phase = phase::kPass;
    plan.animalType.color = colourToTake(board, partner);
    plan.intParam = static_cast<int>(spread);
}

// One of the two is a butterfly and the other holds the special, in either order, so the special
// is read from whichever cell isn't the butterfly. Only gold floor under the centre counts, unlike
// in `wrapAndLine`, where either cell will do.
void addCarriedSpecial(GameBoardLogic& board, Plan type, IntCoord centre, IntCoord other) {
    auto& plan = Plans::addPlan(board, type, Plans::kPairFrames, power::kCarriedByButterfly, centre, other);
    plan.phase = phase::kPass;
    plan.intParam = static_cast<int>(board.itemAt(isButterflyPiece(board.itemAt(centre)) ? other : centre).special);
    plan.goldParam = board.cellAt(centre).hasGoldFloor() ? gold::kBothSides : gold::kNone;
}

/// The two specials fly into each other first; the combination follows when the view has shown that.
void specialSwapBombWithCollide(GameBoardLogic& board, IntCoord centre, IntCoord other, Combination then) {
    auto& plan = Plans::addPlan(board, Plan::Collide, kWaitForView, 0, centre, other);
    // The cells are captured by value and the board by reference, so the board must outlive the
    // plan. The items are looked up again when the callback runs, and the combination works with
    // what the cells hold by then.
    plan.callback = [&board, centre, other, then] { then(board, centre, other); };
}

void combineWithBomb(GameBoardLogic& board, IntCoord bomb, IntCoord partner) {
    const GameItemData& item = board.itemAt(partner);
    switch (item.special) {
        case Special::ColourBomb: return SpecialMatchLogic::birdAndBird(board, bomb, partner);
        case Special::Wrap: return SpecialMatchLogic::birdAndWrap(board, bomb, partner);
        case Special::RowBlaster:
        case Special::ColumnBlaster: return SpecialMatchLogic::birdAndLine(board, bomb, partner);
        // `Special::Butterfly` is not the same as an item of type Butterfly, which is tested
        // below. With this special a bomb queues nothing and credits no order.
        case Special::Butterfly: return;
        case Special::None:
            if (isButterflyPiece(item)) return SpecialMatchLogic::birdAndButterfly(board, bomb, partner);
            return SpecialMatchLogic::birdAndColor(board, bomb, partner);
    }
}

/// Null for a pair that only changes places.
Combination collisionOf(const GameItemData& a, const GameItemData& b) {
    // Adds two yes/no answers, so each count is 0, 1 or 2.
    const auto count = [&](auto test) { return test(a.special) + test(b.special); };
    const int lines = count(isLineBlaster);
    const int wraps = count([](Special special) { return special == Special::Wrap; });
    const int butterflies = isButterflyPiece(a) + isButterflyPiece(b);
    if (lines == 2) return SpecialMatchLogic::lineAndLine;
    if (wraps == 2) return SpecialMatchLogic::wrapAndWrap;
    // The sums depend on the tests above them. With two lines and two wraps already ruled out, a
    // sum of 2 here can only mean one of each, and the sums with butterflies work in the same way.
    if (lines + wraps == 2) return SpecialMatchLogic::wrapAndLine;
    if (butterflies == 2) return SpecialMatchLogic::butterflyAndButterfly;
    if (lines + butterflies == 2) return SpecialMatchLogic::lineAndButterfly;
    if (wraps + butterflies == 2) return SpecialMatchLogic::wrapAndButterfly;
    return nullptr;
}

// The bomb always goes first in the call, whichever cell it is on. With two bombs, the one on the
// centre takes that part. A pair that `collisionOf` doesn't know starts nothing.
void combine(GameBoardLogic& board, IntCoord centre, IntCoord other) {
    if (board.itemAt(centre).special == Special::ColourBomb) return combineWithBomb(board, centre, other);
    if (board.itemAt(other).special == Special::ColourBomb) return combineWithBomb(board, other, centre);
    if (const Combination combination = collisionOf(board.itemAt(centre), board.itemAt(other))) {
        specialSwapBombWithCollide(board, centre, other, combination);
    }
}

}  // namespace

// With `doSwap` false this only answers and leaves the board as it is. With it true, a returned
// true means that the move has been carried out, even for a pair that merely changes places.
bool SpecialMatchLogic::trySwapedSpecialItem(GameBoardLogic& board, IntCoord from, IntCoord to, bool doSwap) {
    const GameItemData& moved = board.itemAt(from);
    const GameItemData& met = board.itemAt(to);
    const auto bombsColour = [](const GameItemData& bomb, const GameItemData& piece) {
        return bomb.special == Special::ColourBomb && piece.color != Colour::None;
    };

    // Three kinds of pair are exchanged before they combine: two specials, a colour bomb with any
    // coloured piece, and two butterflies. A colour bomb next to a coloured butterfly is caught
    // here too, so the branch below isn't reached for it.
    if ((isSpecial(moved) && isSpecial(met)) || bombsColour(moved, met) || bombsColour(met, moved) ||
        (isButterflyPiece(moved) && isButterflyPiece(met))) {
        if (!doSwap) return true;
        SwapItemLogic::swapItemData(board, from, to, true);
        // `moved` and `met` refer to cells, not to pieces that travel. The test accepts the
        // special in either one, so the exchange above doesn't affect it.
        if (isOneOf(Special::Butterfly, moved.special, met.special)) {
            // Such a pair only changes places, which may make a run like any other swap.
            board.addNeedCheckMatchPoint(from);
            board.addNeedCheckMatchPoint(to);
        }
    } else if ((isSpecial(moved) && isButterflyPiece(met)) || (isButterflyPiece(moved) && isSpecial(met))) {
        // A butterfly picks a special up where it stands. The hint and the no-move check don't count this move.
        if (!doSwap) return false;
    } else {
        return false;
    }
    // The cell moved onto becomes the centre, also when the pieces stayed where they were.
    combine(board, to, from);
    return true;
}

// Both bombs are credited, each at its own cell, and then the pair once. This is the one bomb
// combination whose plan begins in `phase::kStart`; the others begin in `phase::kPass`.
void SpecialMatchLogic::birdAndBird(GameBoardLogic& board, IntCoord bomb, IntCoord partner) {
    Plans::addPlan(board, Plan::BombWithBomb, Plans::kPairFrames, power::kBombWithBomb, bomb, partner).phase =
        phase::kStart;
    credit(board, bomb, {order::kColourBomb});
    credit(board, partner, {order::kColourBomb});
    credit(board, bomb, {order::kBombWithBomb});
}

void SpecialMatchLogic::birdAndWrap(GameBoardLogic& board, IntCoord bomb, IntCoord partner) {
    addSpread(board, Plan::BombWithWrap, power::kBombWithWrap, bomb, partner, Special::Wrap);
    credit(board, bomb, {order::kColourBomb, order::kBombWithWrap});
}

void SpecialMatchLogic::birdAndLine(GameBoardLogic& board, IntCoord bomb, IntCoord partner) {
    addSpread(board, Plan::BombWithLine, power::kBombWithLine, bomb, partner, board.itemAt(partner).special);
    credit(board, bomb, {order::kColourBomb, order::kBombWithLine});
}

void SpecialMatchLogic::birdAndButterfly(GameBoardLogic& board, IntCoord bomb, IntCoord partner) {
    addSpread(board, Plan::BombWithButterfly, power::kBombWithButterfly, bomb, partner, Special::Butterfly);
    credit(board, bomb, {order::kColourBomb, order::kBombWithWrap});
}

void SpecialMatchLogic::birdAndColor(GameBoardLogic& board, IntCoord bomb, IntCoord partner) {
    // Of the bomb combinations, only this one changes the status of the bomb's item here.
    board.itemAt(bomb).itemStatus = GameItemStatusType::BombFiring;
    auto& plan = Plans::addPlan(board, Plan::ColourBomb, Plans::kFlightFrames, power::kBombWithPiece, bomb, partner);
    plan.phase = phase::kPass;
    plan.intParam = static_cast<int>(colourToTake(board, partner));
    credit(board, bomb, {order::kColourBomb});
}

// The score is the same 200 for any special on the cell.
void SpecialMatchLogic::magicColorSwapBomb(GameBoardLogic& board, IntCoord pos) {
    board.addScoreAction(kLoneSpecialScore, pos, 1);
    BombItemLogic::bombItemToChange(board, pos, board.itemAt(pos).special, {.power = 1, .silent = true});
}

void SpecialMatchLogic::lineAndLine(GameBoardLogic& board, IntCoord centre, IntCoord other) {
    GameItemData& item = board.itemAt(centre);
    board.addScoreAction(kLineWithLineScore, other, 1);
    // If the centre has already gone off, no blasts are added, but the score and the orders still
    // count.
    if (!item.specialUsed) {
        Colour rowColour = item.color;
        Colour columnColour = board.itemAt(other).color;
        // The blast along the centre's own direction takes the centre's colour, and the other
        // blast takes the partner's. A red column blaster moved onto a blue row blaster's cell
        // gives a red column and a blue row. Two column blasters still give one row and one
        // column.
        if (item.special == Special::ColumnBlaster) std::swap(rowColour, columnColour);
        item.bombFromPos = kNoCell;
        Plans::addBlast(board, Special::RowBlaster, centre, rowColour, power::kLineWithLine);
        Plans::addBlast(board, Special::ColumnBlaster, centre, columnColour, power::kLineWithLine);
    }
    // Both blasters are counted in one call at the centre, which `credit` can't do because it
    // takes no count.
    board.tryDoOrderList(centre, order::kLineBlaster, {.count = 2});
    credit(board, centre, {order::kLineWithLine});
    useUp(board, centre, other);
}

// Fires three rows and three columns that cross around the centre. With the centre at row 4,
// column 4, these are rows 3 to 5 and columns 3 to 5. All six blasts share one `Detonation`, so
// gold under either piece goes with each of them.
void SpecialMatchLogic::wrapAndLine(GameBoardLogic& board, IntCoord centre, IntCoord other) {
    const bool onGold = board.cellAt(centre).hasGoldFloor() || board.cellAt(other).hasGoldFloor();
    const Detonation how{
        .ownSpecial = false, .power = power::kWrapWithLine, .gold = onGold ? gold::kBothSides : gold::kNone};
    board.addScoreAction(kWrapWithLineScore, centre, 1);
    for (int row : {1, 0, -1})
        BombItemLogic::bombItemToChange(board, centre + IntCoord{row, 0}, Special::RowBlaster, how);
    for (int col : {-1, 0, 1})
        BombItemLogic::bombItemToChange(board, centre + IntCoord{0, col}, Special::ColumnBlaster, how);
    credit(board, other, {order::kLineBlaster});
    credit(board, centre, {order::kWrap, order::kWrapWithLine});
    useUp(board, centre, other);
}

void SpecialMatchLogic::wrapAndWrap(GameBoardLogic& board, IntCoord centre, IntCoord other) {
    useUp(board, centre, other);
    auto& plan = Plans::addPlan(board, Plan::WrapWithWrap, kWrapWithWrapFrames, 0, centre, other);
    // The plan carries both colours itself, the centre's in `animalType` and the partner's in
    // `secondColour`. It has a power of 0.
    plan.animalType.color = board.itemAt(centre).color;
    plan.secondColour = board.itemAt(other).color;
    board.addScoreAction(kWrapWithWrapScore, centre, 1);
    credit(board, centre, {order::kWrap});
    credit(board, other, {order::kWrap});
    credit(board, centre, {order::kWrapWithWrap});
}

// The butterfly and the blaster are both credited at the centre, whichever of them stands there.
// No score is added here.
void SpecialMatchLogic::lineAndButterfly(GameBoardLogic& board, IntCoord centre, IntCoord other) {
    addCarriedSpecial(board, Plan::LineWithButterfly, centre, other);
    credit(board, centre, {order::kButterfly, order::kLineBlaster, order::kLineWithButterfly});
}

void SpecialMatchLogic::wrapAndButterfly(GameBoardLogic& board, IntCoord centre, IntCoord other) {
    addCarriedSpecial(board, Plan::WrapWithButterfly, centre, other);
    credit(board, centre, {order::kButterfly, order::kWrap, order::kWrapWithButterfly});
}

void SpecialMatchLogic::butterflyAndButterfly(GameBoardLogic& board, IntCoord centre, IntCoord other) {
    Plans::addPlan(board, Plan::ButterflyWithButterfly, Plans::kPairFrames, 1, centre, other).phase = phase::kPass;
    credit(board, centre, {order::kButterfly});
    credit(board, other, {order::kButterfly});
    credit(board, centre, {order::kButterflyWithButterfly});
    // The light-up is called for both cells at once, without waiting for the queued plan.
    for (IntCoord pos : {centre, other}) SpecialCoverLogic::specialCoverLightUpAtPos(board, pos, 1, UnderCoins::Yes);
}
