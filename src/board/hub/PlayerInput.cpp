// GameBoardLogic: swaps and boosters.

#include "board/GameBoardLogic.h"
#include "board/flow/RefreshItemLogic.h"
#include "board/flow/StateMachine.h"
#include "board/rules/matching/SwapItemLogic.h"

namespace {

constexpr int kSwapFrames = 6;
constexpr int kStrikeFrames = 60;
constexpr int kWrapBlastFrames = 110;
constexpr int kAtOnce = 1;

/// Null if the booster cannot be used there.
ActionPtr aimedProp(const GameBoardLogic& board, PropId id, IntCoord first, IntCoord second) {
    using Type = GamePropsActionType;
    // Shared by the boosters that aim at one cell: a null record stands for a refusal, which
    // `useProps` turns into false.
    const auto onCell = [first](bool allowed, Type type, int frames) {
        return allowed ? GameBoardActionDataSet::create(type, frames, first) : nullptr;
    };
    switch (id) {
        case PropId::Hammer: return onCell(board.canUseHammer(first), Type::Hammer, kStrikeFrames);
        case PropId::CrossBlast: return onCell(board.canUseLineBrush(first), Type::CrossBlast, kStrikeFrames);
        case PropId::WrapBlast: return onCell(board.canUseWrap(first), Type::WrapBlast, kWrapBlastFrames);
        case PropId::ColourBlast: return onCell(board.canUseColor(first), Type::ColourBlast, kStrikeFrames);
        case PropId::ForceSwap:
            if (!board.canUseForceSwap(first, second)) return nullptr;
            // This record is not given a frame count of its own here.
            // `PlaybackLogic::endForceSwapAnimation` sets its countdown once the opening animation
            // is over.
            return GameBoardActionDataSet::create(Type::ForceSwap, kWaitForView, first, second);
        default: return nullptr;
    }
}

ActionPtr makeSpecial(StartSpecial special, IntCoord pos) {
    auto record = GameBoardActionDataSet::create(GamePropsActionType::MakeSpecial, kAtOnce, pos);
    // The kind of special travels as a plain number, so whoever reads the record must cast it back
    // to `StartSpecial`.
    record->typeParam = static_cast<int>(special);
    return record;
}

/// Null for an id that is not one of the boosters chosen before a level.
ActionPtr prevProp(PropId id, IntCoord pos, RandomSource& outcomes) {
    constexpr std::array kLines{StartSpecial::RowBlaster, StartSpecial::ColumnBlaster};
    switch (id) {
        case PropId::StartMoves: return GameBoardActionDataSet::create(GamePropsActionType::AddMoves, kAtOnce, pos);
        // Whether the line piece clears a row or a column is drawn from the outcomes source, the
        // same one that shuffles the candidate cells.
        case PropId::StartLine: return makeSpecial(outcomes.pick(kLines), pos);
        case PropId::StartColourBomb: return makeSpecial(StartSpecial::ColourBomb, pos);
        case PropId::StartWrap: return makeSpecial(StartSpecial::Wrap, pos);
        default: return nullptr;
    }
}

}  // namespace

void GameBoardLogic::startWaitingOperation() {
    waitingOperation = true;
    hint.startEliminateAdvise();
}

void GameBoardLogic::stopWaitingOperation() {
    waitingOperation = false;
    hint.stopEliminateAdvise();
}

SwapVerdict GameBoardLogic::canBeSwaped(IntCoord a, IntCoord b) {
    // Both cheap conditions come first, so the swap rules are asked only about adjacent cells
    // while the board takes input.
    if (!takesInput() || !tileNextToEachOther(a, b)) return SwapVerdict::No;
    return SwapItemLogic::canBeSwaped(*this, a, b);
}

bool GameBoardLogic::trySwapItem(IntCoord a, IntCoord b) {
    const SwapVerdict verdict = canBeSwaped(a, b);
    if (verdict == SwapVerdict::Yes) startTrySwapedItem(a, b);
    if (verdict == SwapVerdict::Fenced) startTrySwapedItemFun(a, b);
    // A fenced swap returns true as well, since it starts a bounce. True therefore means that an
    // action was started, not that the pieces will change places.
    return verdict != SwapVerdict::No;
}

GameBoardActionDataSet& GameBoardLogic::addSwapAction(ActionPtr record) {
    // The record joins the list before the state machine is told, so the swap is already there
    // when `onStartSwap` runs.
    GameBoardActionDataSet& added = swapActionList.add(std::move(record));
    stateMachine->onStartSwap();
    return added;
}

void GameBoardLogic::startTrySwapedItem(IntCoord a, IntCoord b) {
    addSwapAction(GameBoardActionDataSet::create(GameBoardActionType::Swap, kSwapFrames, a, b));
}

void GameBoardLogic::startTrySwapedItemFun(IntCoord a, IntCoord b) {
    addSwapAction(GameBoardActionDataSet::create(GameBoardActionType::Bounce, kSwapFrames, a, b));
}

void GameBoardLogic::touchLineWrapItem(IntCoord pos) {
    addSwapAction(GameBoardActionDataSet::create(GameBoardActionType::TapFire, kAtOnce, pos));
}

bool GameBoardLogic::canUseColor(IntCoord pos) const {
    if (!isItemCanMoved(pos)) return false;
    const GameItemData& item = itemAt(pos);
    // Plain, line and wrap pieces qualify, and a colour bomb does not. Of the other items, only
    // butterflies, lives and crystals do.
    if (item.is(GameItemType::Piece)) return item.special != Special::ColourBomb;
    return isOneOf(item.itemType, GameItemType::Butterfly, GameItemType::Life, GameItemType::Crystal);
}

bool GameBoardLogic::canUseForceSwap(IntCoord a, IntCoord b) const {
    // No match is asked for, unlike an ordinary swap: two adjacent items that can both move are
    // enough.
    return areNeighbours(a, b) && isItemCanMoved(a) && isItemCanMoved(b);
}

bool GameBoardLogic::useProps(PropId id, IntCoord first, IntCoord second) {
    // A booster is refused while general actions are still on the list, and nothing has been
    // changed or counted by then.
    if (!gameActionList.empty()) return false;

    if (id == PropId::Reshuffle || id == PropId::SpareReshuffle) {
        // A reshuffle works on the board at once and leaves no prop record. The other boosters
        // only queue a record, whose effect comes later.
        if (!useReshuffle()) return false;
    } else {
        ActionPtr record = aimedProp(*this, id, first, second);
        if (!record) return false;
        addPropAction(std::move(record));
    }
    // Reached only after the booster was accepted, so a refused one neither changes the state nor
    // counts as used.
    stateMachine->changeState(GameStateId::UseProp);
    // A colour blast is the one booster whose use is not counted at this point.
    if (id != PropId::ColourBlast) services_.countPropUse(id);
    return true;
}

bool GameBoardLogic::useReshuffle() {
    if (!RefreshItemLogic::tryRefresh(*this)) return false;
    const int piecesMoved = RefreshItemLogic::runRefreshAction(*this, true, {});
    // A reshuffle that moved no piece counts as a refusal, so `useProps` neither counts it nor
    // changes the state.
    if (piecesMoved == 0) return false;
    screen().playRefreshEffect();
    return true;
}

bool GameBoardLogic::usePrevProps() {
    // This is a list of its own, so deselecting boosters inside the loop below does not disturb
    // the iteration.
    const std::vector<PropId> selected = services_.selectedPrevProps();
    if (selected.empty()) return false;

    std::vector<GameItemData*> candidates = getMoveAnimalNormalItem();
    // Shuffled once and then used up from the back, so each booster gets a random cell and no two
    // share one.
    portableShuffle(candidates, [this] { return services_.outcomes().rand(); });
    bool used = false;
    for (PropId id : selected) {
        // When the cells run out, the boosters that remain stay selected and uncounted.
        if (candidates.empty()) break;
        ActionPtr record = prevProp(id, candidates.back()->position, services_.outcomes());
        // An id that makes no record uses up no cell. The candidate is removed only after this
        // check, and the record already holds a copy of its position.
        if (!record) continue;

        candidates.pop_back();
        addPropAction(std::move(record));
        services_.deselectPrevProp(id);
        services_.countPropUse(id);
        used = true;
    }
    // The state changes once, after all the records are queued, and not at all if none was.
    if (used) stateMachine->changeState(GameStateId::UseProp);
    return used;
}
