#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "board/model/ActionKinds.h"
#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"

class GameBoardActionDataSet;
using ActionPtr = std::unique_ptr<GameBoardActionDataSet>;

/// Refers to a record without keeping it: for an animation's completion, which may come after the record has gone.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(std::weak_ptr<GameBoardActionDataSet*> target) : target_(std::move(target)) {}

    /// Null once the record has left its list.
    GameBoardActionDataSet* get() const;
    /// Writes the phase if the record is still there.
    void setPhase(ActionPhase phase) const;

private:
    std::weak_ptr<GameBoardActionDataSet*> target_;
};

/// One thing the board does that takes time on screen: a swap, a blast, a fall, a break.
///
/// A rule creates the record and puts it on one of the board's lists. The view starts it and writes its `phase`; the
/// list's stepper counts it down, runs the step of its type and removes it. The two sides meet only here.
/// Which of the parameters mean something depends on the type.
class GameBoardActionDataSet {
public:
    /// The delay is in frames, and is cut to whole ones.
    static ActionPtr create(GameBoardActionType type, float delay, IntCoord first, IntCoord second = kNoCell);
    static ActionPtr create(GamePropsActionType type, float delay, IntCoord first, IntCoord second = kNoCell);
    static ActionPtr create(GameItemActionType type, float delay, IntCoord first, IntCoord second = kNoCell);
    static ActionPtr create(GameActionTargetType category, int type, float delay, IntCoord first, IntCoord second);

    GameBoardActionDataSet() = default;
    GameBoardActionDataSet(const GameBoardActionDataSet&) = delete;
    GameBoardActionDataSet& operator=(const GameBoardActionDataSet&) = delete;

    GameBoardActionType boardAction() const { return static_cast<GameBoardActionType>(actionType); }
    GamePropsActionType propAction() const { return static_cast<GamePropsActionType>(actionType); }
    GameItemActionType itemAction() const { return static_cast<GameItemActionType>(actionType); }
    bool is(GameBoardActionType type) const {
        return actionTarget == GameActionTargetType::Board && boardAction() == type;
    }
    bool is(GamePropsActionType type) const {
        return actionTarget == GameActionTargetType::Props && propAction() == type;
    }
    bool is(GameItemActionType type) const {
        return actionTarget == GameActionTargetType::Item && itemAction() == type;
    }

    bool isNew() const { return actionState == ActionState::Created; }
    bool isRunning() const { return actionState == ActionState::Running; }
    bool isFinished() const { return actionState == ActionState::Finished; }
    bool isOver() const { return phase == phase::kOver; }
    void start() { actionState = ActionState::Running; }

    /// One frame of a running record: lowers the count and returns true, or, once it is below zero, finishes.
    bool countDown();
    /// Runs the callback, if there is one.
    void complete() const;

    ActionHandle handle();
    /// Cuts the record off from its handles. Its list does this on removing it.
    void detach() { self_.reset(); }

    GameActionTargetType actionTarget = GameActionTargetType::Item;
    int actionType = 0;
    ActionState actionState = ActionState::Created;
    int countdownFrames = 0;
    bool countdownOn = false;  ///< False for a record that waits for the view.
    int listIndex = 0;
    ActionPhase phase;
    std::function<void()> callback;

    IntCoord firstPos;
    IntCoord secondPos;
    AnimalType animalType;
    Colour secondColour = Colour::None;  ///< Of the other special of a pair, or the one that a butterfly carries.
    int intParam = 0;                    ///< Points, a new colour, a count or a side.
    float floatParam = 0;                ///< The score multiplier of a blast.
    int typeParam = 0;                   ///< An item type or a variant.
    int goldParam = 0;                   ///< Not zero when a blast carries gold floor along.
    Special kindParam = Special::None;   ///< What a merge makes.
    int stepIndex = 0;                   ///< How far a blast has reached.
    int targetIndex = 0;                 ///< The frames that a colour bomb's spread has run.
    bool startedFlag = false;
    bool changeFlag = false;  ///< The target turns into a special.
    bool orderFlag = false;   ///< An order was credited.
    bool flagParam = false;   ///< The layer or block is gone.
    bool boolParam = false;   ///< The wave of two colour bombs carries gold floor.

    std::vector<IntCoord> coordList;         ///< Where a dandelion's seeds land.
    std::vector<IntCoord> targetList;        ///< The targets of a colour bomb's spread.
    std::vector<IntCoord> iceSkipList;       ///< Where a blast spares the ice.
    std::vector<IntCoord> mixCoordList;      ///< The other cells of a merge.
    std::vector<GameItemData*> aimItemList;  ///< What a colour bomb takes.
    std::unique_ptr<GameItemData> itemCopy;  ///< What a conveyor carries.
    std::unique_ptr<GameBoardData> cellCopy;

    BoardPoint viewPoint;
    std::any viewNode;  ///< The view's own, for a sprite that travels with the record.

private:
    std::shared_ptr<GameBoardActionDataSet*> self_;
};
