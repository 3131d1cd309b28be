#include "board/rules/plans/BlastPlans.h"

#include <algorithm>
#include <utility>

#include "board/GameBoardLogic.h"
#include "board/rules/hits/BombItemLogic.h"
#include "board/rules/hits/SpecialCoverLogic.h"

namespace {

using Plan = GameBoardActionDataSet;

/// A line blast gathers itself for this many frames before it leaves its cell.
constexpr int kLineWindUpFrames = 2;
constexpr int kWrapRadius = 2;
constexpr int kDoubleWrapRadius = 3;
constexpr float kDoubleWrapMultiplier = 4;

/// The special's own cell pays nothing, and is hit even if it is moving.
constexpr BlastHit kCentreHit{.multiplier = 0, .force = true};

/// One half of a line blast.
struct Arm {
    TileSide side;
    int goldBit;
    ActionPhase stopped;  ///< The plan's phase once a coin has stopped this half.
};
constexpr std::array<Arm, 2> kRowArms{
    {{TileSide::Left, gold::kFirstSide, {"left"}}, {TileSide::Right, gold::kSecondSide, {"right"}}}};
constexpr std::array<Arm, 2> kColumnArms{
    {{TileSide::Top, gold::kFirstSide, {"up"}}, {TileSide::Bottom, gold::kSecondSide, {"down"}}}};

bool isRow(const Plan& plan) {
    return plan.is(GameItemActionType::RowBlast);
}

bool canBeReached(const GameBoardLogic& board, IntCoord pos) {
    return board.isUsed(pos) && board.itemAt(pos).isHalfOver;
}

bool showsGold(const GameBoardData& cell) {
    return cell.hasGoldFloor() && !cell.isBlocked;
}

void beginBlast(GameBoardLogic& board, Plan& plan) {
    GameItemData& special = board.itemAt(plan.firstPos);
    if (special.itemStatus == GameItemStatusType::BombFiring) special.itemStatus = GameItemStatusType::Idle;
    // Taken, not copied: the list belongs to the slot, and a later blast from here must not find it.
    plan.iceSkipList = std::exchange(special.coverCells, {});
    board.blastRafflesiaHitMap[plan.firstPos].clear();
}

/// Everything a blast does to one cell.
BlastResult hitCell(GameBoardLogic& board, const Plan& plan, IntCoord pos, const BlastHit& hit, TileSide sides,
                    const Blow& blow) {
    if (std::ranges::find(plan.iceSkipList, pos) == plan.iceSkipList.end()) {
        SpecialCoverLogic::specialCoverLightUpAtPos(board, pos, plan.floatParam);
    }
    const BlastResult result = BombItemLogic::tryCoverByBomb(board, pos, hit);
    board.addItemEffectSide(pos, sides, true);
    SpecialCoverLogic::specialCoverAtPos(board, pos, blow);
    // A line grows a flower with its arms only. Two lines that start on one then grow it once between them.
    const bool isLineCentre = pos == plan.firstPos && (isRow(plan) || plan.is(GameItemActionType::ColumnBlast));
    if (!isLineCentre) SpecialCoverLogic::doEffectRafflesia(board, pos, board.blastRafflesiaHitMap[plan.firstPos]);
    return result;
}

void beginLine(GameBoardLogic& board, Plan& plan) {
    beginBlast(board, plan);
    if (showsGold(board.cellAt(plan.firstPos))) plan.goldParam = gold::kBothSides;
    const TileSide sides = isRow(plan) ? TileSide::All : TileSide::TopAndBottom;
    hitCell(board, plan, plan.firstPos, kCentreHit, sides, {.multiplier = 0, .gold = plan.goldParam != gold::kNone});
}

void advanceArm(GameBoardLogic& board, Plan& plan, const Arm& arm, int distance) {
    const IntCoord pos = plan.firstPos + stepAcross(arm.side) * distance;
    if (plan.isOver() || plan.phase == arm.stopped || !canBeReached(board, pos)) return;
    if (isRow(plan) && showsGold(board.cellAt(pos))) plan.goldParam |= arm.goldBit;

    const BlastHit hit{.multiplier = plan.floatParam, .byBlast = false};
    const Blow blow{.multiplier = plan.floatParam, .gold = (plan.goldParam & arm.goldBit) != 0};
    if (hitCell(board, plan, pos, hit, arm.side, blow) == BlastResult::StoppedByCoin) {
        plan.phase = plan.phase == phase::kNone ? arm.stopped : phase::kOver;
    }
}

std::vector<IntCoord> cellsAround(IntCoord centre, int radius) {
    std::vector<IntCoord> cells;
    std::ranges::copy_if(kAllCells, std::back_inserter(cells),
                         [&](IntCoord pos) { return stepsBetween(pos, centre) <= radius; });
    return cells;
}

/// Whether two steps point exactly the same way.
bool isSameDirection(IntCoord a, IntCoord b) {
    return a.row * b.col == a.col * b.row && a.row * b.row + a.col * b.col > 0;
}

}  // namespace

void BlastPlans::stepLine(GameBoardLogic& board, Plan& plan) {
    if (plan.isOver()) return;
    int& frames = plan.intParam;
    if (frames++ == 0) beginLine(board, plan);
    if (frames <= kLineWindUpFrames) return;

    const int reach = ++plan.stepIndex;
    for (const Arm& arm : isRow(plan) ? kRowArms : kColumnArms) advanceArm(board, plan, arm, reach);
    if (reach >= kBoardSize) plan.phase = phase::kOver;
}

void BlastPlans::stepWrap(GameBoardLogic& board, Plan& plan) {
    if (plan.isOver()) return;
    plan.phase = phase::kOver;
    beginBlast(board, plan);

    const IntCoord centre = plan.firstPos;
    const Blow blow{.multiplier = plan.floatParam,
                    .gold = plan.goldParam != gold::kNone || board.cellAt(centre).hasGoldFloor()};
    for (IntCoord pos : cellsAround(centre, kWrapRadius)) {
        if (!canBeReached(board, pos)) continue;
        hitCell(board, plan, pos, pos == centre ? kCentreHit : BlastHit{plan.floatParam}, TileSide::All, blow);
    }
}

void BlastPlans::stepWrapWithWrap(GameBoardLogic& board, Plan& plan) {
    if (plan.countdownFrames != 1) return;
    const IntCoord centre = plan.firstPos;
    plan.floatParam = kDoubleWrapMultiplier;
    board.blastRafflesiaHitMap[centre].clear();

    // Gold runs outwards along each ray from the centre that has some.
    const auto area = cellsAround(centre, kDoubleWrapRadius);
    const auto getsGold = [&](IntCoord pos) {
        return std::ranges::any_of(area, [&](IntCoord source) {
            return board.cellAt(source).hasGoldFloor() &&
                   (source == centre || isSameDirection(source - centre, pos - centre));
        });
    };
    for (IntCoord pos : area) {
        if (!canBeReached(board, pos)) continue;
        hitCell(board, plan, pos, {plan.floatParam}, TileSide::All,
                {.multiplier = plan.floatParam, .gold = getsGold(pos)});
    }
}
