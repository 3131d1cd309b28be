/*
 * Creates the records of timed actions, counts them down and hands out weak references to them.
 * The typed `create` overloads all end in one that stores the type as a number beside its
 * category, since the number alone is ambiguous. A record has to be started before `countDown` has
 * any effect.
 */
#include "board/model/GameBoardActionDataSet.h"

GameBoardActionDataSet* ActionHandle::get() const {
    const auto target = target_.lock();
    return target ? *target : nullptr;
}

void ActionHandle::setPhase(ActionPhase phase) const {
    if (auto* record = get()) record->phase = phase;
}

ActionPtr GameBoardActionDataSet::create(GameBoardActionType type, float delay, IntCoord first, IntCoord second) {
    return create(GameActionTargetType::Board, static_cast<int>(type), delay, first, second);
}

ActionPtr GameBoardActionDataSet::create(GamePropsActionType type, float delay, IntCoord first, IntCoord second) {
    return create(GameActionTargetType::Props, static_cast<int>(type), delay, first, second);
}

ActionPtr GameBoardActionDataSet::create(GameItemActionType type, float delay, IntCoord first, IntCoord second) {
    return create(GameActionTargetType::Item, static_cast<int>(type), delay, first, second);
}

ActionPtr GameBoardActionDataSet::create(GameActionTargetType category, int type, float delay, IntCoord first,
                                         IntCoord second) {
    auto record = std::make_unique<GameBoardActionDataSet>();
    record->actionTarget = category;
    record->actionType = type;
    record->countdownFrames = static_cast<int>(delay);
    // A delay within one frame of `kWaitForView`, or above it, marks a record that isn't timed.
    record->countdownOn = delay + 1 < kWaitForView;
    record->firstPos = first;
    record->secondPos = second;
    return record;
}

bool GameBoardActionDataSet::countDown() {
    if (!isRunning()) return false;
    // Finishing takes a call of its own: a count of 2 returns true three times, reaching -1, and
    // the fourth call finishes the record and returns false.
    if (countdownFrames < 0) {
        actionState = ActionState::Finished;
        return false;
    }
    --countdownFrames;
    return true;
}

void GameBoardActionDataSet::complete() const {
    if (callback) callback();
}

ActionHandle GameBoardActionDataSet::handle() {
    // The record holds the one lasting owner of this pointer, and its handles share it weakly.
    // Detaching or destroying the record therefore turns them all null.
    if (!self_) self_ = std::make_shared<GameBoardActionDataSet*>(this);
    return ActionHandle(self_);
}
