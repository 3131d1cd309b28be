/*
 * Follows a lock on its flight to a cell: the lock lands, the cell is blocked and the callback
 * runs once, all after the flight's phase is set to over.
 */
#include <gtest/gtest.h>

#include "support/board/TestBoard.h"

namespace {

TEST(ActionRunner, ALockLandsWhenItsFlightIsOver) {
    auto play = boardFrom({"R R G R G"});
    int completions = 0;
    auto& flight =
        play.board().addGameAction(GameBoardActionDataSet::create(GameItemActionType::PlaceLock, kWaitForView, {0, 4}));
    flight.callback = [&] { ++completions; };

    play.board().trySwapItem({0, 3}, {0, 2});
    // A swap and twenty frames go by without landing the lock, so time alone does not end the
    // flight.
    play.step(20);
    EXPECT_FALSE(play.itemAt({0, 4}).hasLock());
    flight.phase = phase::kOver;
    play.step();

    EXPECT_TRUE(play.itemAt({0, 4}).hasLock());
    EXPECT_TRUE(play.cellAt({0, 4}).isBlocked);
    EXPECT_EQ(completions, 1);
}

}  // namespace
