/*
 * Covers the life of an action record, from creation through countdown to its end, and the list
 * that owns such records in reusable slots. The list tests use the score points as a label, to
 * tell which record sits in which slot after others were added or removed.
 */
#include "board/model/ActionList.h"

#include <gmock/gmock.h>

namespace {

ActionPtr scoreOf(int points, float delay = 1) {
    auto record = GameBoardActionDataSet::create(GameItemActionType::Score, delay, {0, 0});
    record->intParam = points;
    return record;
}

TEST(ActionRecord, FinishesTwoFramesAfterItsWholeDelay) {
    const auto record = scoreOf(0, 2.9f);
    EXPECT_FALSE(record->countDown()) << "it waits for the view to start it";

    record->start();
    // The fraction is dropped: 2.9 counts as 2, three calls return true, and the fourth finishes
    // the record.
    int steps = 0;
    while (record->countDown()) ++steps;
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(record->isFinished());
}

TEST(ActionRecord, AnEndlessDelayWaitsForTheView) {
    // 99999 is the first delay that switches the countdown off.
    EXPECT_TRUE(scoreOf(0, 99998)->countdownOn);
    EXPECT_FALSE(scoreOf(0, 99999)->countdownOn);
}

TEST(ActionRecord, TheSameNumberInAnotherCategoryIsAnotherType) {
    const auto hammer = GameBoardActionDataSet::create(GamePropsActionType::Hammer, 1, {0, 0});
    EXPECT_TRUE(hammer->is(GamePropsActionType::Hammer));
    EXPECT_FALSE(hammer->is(GameBoardActionType::Swap));
}

TEST(ActionList, WalksInSlotOrderWhileRecordsComeAndGo) {
    ActionList list;
    auto& first = list.add(scoreOf(1));
    list.add(scoreOf(2));
    list.add(scoreOf(3));

    std::vector<int> visited;
    // Records 1, 2 and 3 start in slots 0, 1 and 2. The changes happen while slot 1 is visited,
    // and the final three are 4, 3 and 5.
    list.forEach([&](GameBoardActionDataSet& record) {
        if (record.intParam == 2) {
            list.remove(first);
            list.add(scoreOf(4));  // Takes the first slot, and so waits for the next walk.
            // No earlier slot is free now, so this one lands behind record 3 and the same walk
            // still reaches it.
            list.add(scoreOf(5));
            list.remove(record);
        }
        // Record 2 is read after its own removal, so it has to stay alive until its visit ends.
        visited.push_back(record.intParam);
    });

    EXPECT_THAT(visited, testing::ElementsAre(1, 2, 3, 5));
    EXPECT_EQ(list.at(0)->intParam, 4);
    EXPECT_EQ(list.count(), 3);
}

TEST(ActionList, ARemovedRecordTouchesNeitherItsSuccessorNorItsHandles) {
    ActionList list;
    auto& removed = list.add(scoreOf(1));
    const ActionHandle handle = removed.handle();
    list.remove(removed);
    const auto& successor = list.add(scoreOf(2));

    // A second removal through the old reference must not free the slot for which the successor
    // may now be the tenant.
    list.remove(removed);
    handle.setPhase(phase::kOver);

    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_TRUE(list.holds(successor));
    EXPECT_FALSE(successor.isOver());
}

}  // namespace
