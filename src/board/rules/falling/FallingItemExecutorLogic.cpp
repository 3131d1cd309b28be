/*
 * Moves each fall on the board's list on by one frame. The view gets to see the records first;
 * then new ones are started, and a short-lived Fall picks the motion by the record's type:
 * straight, diagonal, out of a producer or through a portal. The motions shrink the item's
 * offsetY, and once that is zero or less, the game mode and checkStopFallingDown decide whether
 * the item halts, lands or falls on. A fall that ends without landing stays listed as over until
 * the next step removes it.
 */
#include "board/rules/falling/FallingItemExecutorLogic.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/modes/GameMode.h"
#include "board/rules/falling/FallingItemLogic.h"

namespace {

constexpr float kOneCell = kCellSize;
// kSlideFrames sets both this step and the frame count that queueFall gives a diagonal record, so
// eight steps of an eighth of a cell fit the record's time.
constexpr float kSlideStep = kOneCell / FallingItemExecutorLogic::kSlideFrames;

// A producer's record has the producer cell first and the cell below it second, so its item
// arrives at firstPos. The other types hold source, then destination.
IntCoord destinationOf(const GameBoardActionDataSet& record) {
    return record.is(GameItemActionType::FallFromProducer) ? record.firstPos : record.secondPos;
}

bool isFalling(const GameItemData& item) {
    return item.itemStatus == GameItemStatusType::Falling;
}

// Leaves offsetX and the Falling status alone; land resets those as well.
void halt(GameItemData& item) {
    item.offsetY = item.enterOffset = item.fallingSpeed = 0;
}

// Clearing the target lets the item move again: FallingItemLogic starts no item that still has
// one.
void leaveTransit(GameItemData& item) {
    item.fallingTargetPos = item.fallingSourcePos = kNoCell;
    item.isHalfOver = true;
    item.isEnteringClip = false;
}

/// One falling record and the item that it moves.
class Fall {
public:
    Fall(GameBoardLogic& board, GameBoardActionDataSet& record)
        : board_(board), record_(record), pos_(destinationOf(record)), item_(board.itemAt(pos_)) {}

    void step(const FallSpeeds& speeds) {
        // By now the cell of a fall that is over may hold the next item, which is none of its business.
        if (record_.isOver()) return board_.fallingActionList.remove(record_);
        // landStrandedItems later settles an item that is left Falling here, or idle with an
        // offset.
        if (!isFalling(item_) || !record_.countDown()) return abort();
        if (record_.phase == phase::kPass) record_.phase = phase::kFalling;

        switch (record_.itemAction()) {
            case GameItemActionType::FallStraight: fallStraight(speeds); break;
            case GameItemActionType::FallDiagonal: slide(); break;
            case GameItemActionType::FallFromProducer: leaveProducer(speeds); break;
            default: passPortal(speeds); break;
        }
        if (item_.offsetY <= 0) {
            arrive();
        } else if (item_.offsetY <= kOneCell / 2) {
            item_.isHalfOver = true;
            record_.phase = phase::kHalfOver;
        }
        markForView();
    }

    /// The item was matched, hit or destroyed on its way, and stays where it has got to.
    void abort() {
        leaveTransit(item_);
        markForView();
        if (usesPortal()) board_.view().cleanEnterClippingSpriteOfItem(record_.firstPos);
        if (isClipped()) board_.view().cleanClippingSpriteOfItem(pos_);
        board_.fallingActionList.remove(record_);
    }

private:
    bool usesPortal() const { return record_.is(GameItemActionType::FallThroughPortal); }
    bool isClipped() const { return usesPortal() || record_.is(GameItemActionType::FallFromProducer); }
    void markForView() { item_.needUpdate = board_.itemAt(record_.firstPos).needUpdate = true; }

    /// The item in the cell below, if it is moving.
    const GameItemData* fallingBelow() const {
        const GameItemData* below = board_.getGameItemAt(neighbour(pos_, TileSide::Bottom));
        return below && isFalling(*below) && below->fallingSpeed > 0 ? below : nullptr;
    }

    void getGoing(const FallSpeeds& speeds) {
        if (item_.fallingSpeed == 0) item_.fallingSpeed = speeds.fallStartSpeed;
    }

    void accelerate(const FallSpeeds& speeds) {
        item_.fallingSpeed = std::min(item_.fallingSpeed + speeds.fallAcceleration, speeds.fallMaxSpeed);
    }

    /// Keeps a cell's distance from the item that fell out of this cell: after this frame's acceleration and move,
    /// the two have the same offset and speed.
    void follow(const GameItemData* leader, const FallSpeeds& speeds) {
        if (!leader || leader->fallingSpeed <= 0 || leader->fallingSourcePos != pos_) return;
        // Steps in only if the item is faster and this move would take it past the leader's
        // offset. With the leader at 30, an item at 50 with speed 15 gets to 35 and is left alone;
        // one at 40 would get to 25 and is held back.
        if (item_.fallingSpeed <= leader->fallingSpeed || leader->offsetY <= item_.offsetY - item_.fallingSpeed) return;
        item_.fallingSpeed = std::max(leader->fallingSpeed - speeds.fallAcceleration, 0.0f);
        // With a leader at offset 30 and speed 10, and an acceleration of 1, the item gets speed 9
        // and offset 40. accelerate then makes the speed 10, and the move brings the offset to 30.
        item_.offsetY = leader->offsetY + item_.fallingSpeed + speeds.fallAcceleration;
    }

    void fallStraight(const FallSpeeds& speeds) {
        getGoing(speeds);
        follow(fallingBelow(), speeds);
        const GameBoardData& cell = board_.cellAt(pos_);
        // The item that left a portal entrance may be at the exit instead of below; its
        // fallingSourcePos still names this cell.
        if (cell.hasPortalEnter()) follow(board_.getGameItemAt(cell.getPortalExit()), speeds);
        accelerate(speeds);
        item_.offsetY -= item_.fallingSpeed;
    }

    void slide() {
        // From the left corner the column difference is 1 and offsetX climbs from minus one cell
        // to 0; from the right it is -1 and offsetX shrinks to 0.
        item_.offsetX += static_cast<float>(pos_.col - record_.firstPos.col) * kSlideStep;
        item_.offsetY -= kSlideStep;
    }

    void leaveProducer(const FallSpeeds& speeds) {
        if (const GameItemData* leader = fallingBelow()) {
            // The leader's speed is taken as it is, with no acceleration on top, so that the new
            // item does not close in on it.
            item_.fallingSpeed = std::min(leader->fallingSpeed, speeds.fallMaxSpeed);
        } else {
            getGoing(speeds);
            accelerate(speeds);
        }
        emerge();
    }

    void passPortal(const FallSpeeds& speeds) {
        getGoing(speeds);
        follow(fallingBelow(), speeds);
        accelerate(speeds);
        emerge();
        // While enterOffset goes from one cell to 0, exitOffset goes from 0 to minus one cell.
        board_.itemAt(record_.firstPos).exitOffset = item_.enterOffset - kOneCell;
    }

    void emerge() {
        item_.enterOffset -= item_.fallingSpeed;
        item_.offsetY = item_.enterOffset;
    }

    void arrive() {
        leaveTransit(item_);
        if (isClipped()) board_.view().takeClippingNodeToSprite(pos_);
        if (usesPortal()) board_.view().cleanEnterClippingSpriteOfItem(record_.firstPos);
        record_.phase = phase::kOver;

        if (board_.gameMode->afterStable(pos_)) return halt(item_);
        switch (FallingItemLogic::checkStopFallingDown(board_, pos_)) {
            // Speed and overshoot are kept for the next cell: at offset -3, tryFallFromAbove adds
            // one cell and the item starts 3 nearer its goal.
            case Landing::FallsOn: break;
            // The status stays Falling, so the item can still enter the portal once the exit is
            // vacant.
            case Landing::WaitsForPortal: halt(item_); break;
            case Landing::Lands:
                FallingItemExecutorLogic::land(item_);
                board_.fallingActionList.remove(record_);
                break;
        }
    }

    GameBoardLogic& board_;
    GameBoardActionDataSet& record_;
    IntCoord pos_;
    GameItemData& item_;
};

}  // namespace

bool FallingItemExecutorLogic::update(GameBoardLogic& board) {
    ActionList& falls = board.fallingActionList;
    if (falls.empty()) return false;

    falls.forEach([&](GameBoardActionDataSet& record) { board.view().playFallingAction(record); });
    const FallSpeeds speeds = board.services().fallSpeeds();
    falls.forEach([&](GameBoardActionDataSet& record) {
        if (record.isNew()) record.start();
        Fall(board, record).step(speeds);
    });
    return true;
}

void FallingItemExecutorLogic::land(GameItemData& item) {
    leaveTransit(item);
    halt(item);
    item.offsetX = 0;
    item.itemStatus = GameItemStatusType::Landed;
    item.needUpdate = true;
}

// receive calls this before it writes the next item into the cell, because abort changes whatever
// item the cell holds at that moment.
void FallingItemExecutorLogic::dropFallInto(GameBoardLogic& board, IntCoord pos) {
    board.fallingActionList.forEach([&](GameBoardActionDataSet& record) {
        if (!record.isOver() && destinationOf(record) == pos) Fall(board, record).abort();
    });
}
