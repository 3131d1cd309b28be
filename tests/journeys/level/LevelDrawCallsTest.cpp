// The busiest frames of real levels, drawn on every tick as a phone would draw them.

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"
#include "player/profile/UserManager.h"
#include "support/journey/Journey.h"

namespace {

/// What a level's frame may cost.
constexpr int kMostDrawCalls = 40;
/// Of the levels that were measured, one of the busiest: three goals, blasts, and a bar of boosters.
constexpr int kBusyLevel = 30;
/// Long enough for the result and what follows it to come and settle.
constexpr int kTicksAfterTheEnd = 120;

class LevelDrawCalls : public support::Journey {
protected:
    LevelDrawCalls() { options().draw = true; }
    ~LevelDrawCalls() override { engine::Scheduler::instance().unscheduleAll(this); }

    /// From now on, the most calls that a frame has taken.
    void countDrawCalls() {
        // A timer runs before the tick's frame is drawn, and so sees the last one.
        engine::Scheduler::instance().schedule(this, "count", 0, [this](float) {
            mostCalls_ = std::max(mostCalls_, engine::Renderer::instance().drawCalls());
        });
    }
    int mostCalls() const { return mostCalls_; }

private:
    int mostCalls_ = 0;
};

// The goal pop-up over the HUD and the booster bar, tutorials, blasts and the end of the level.
TEST_F(LevelDrawCalls, StayWithinTheLimitFromTheGoalToTheResult) {
    const int level = kBusyLevel;
    auto& user = UserManager::instance();
    user.setTopLevelId(level);
    user.setIsFirstTimeEnterGame(false);
    countDrawCalls();
    game().play(level);
    board().ready();
    board().playToTheEnd();
    game().wait(kTicksAfterTheEnd);
    RecordProperty("drawCalls", mostCalls());
    EXPECT_THAT(mostCalls(), testing::AllOf(testing::Gt(kMostDrawCalls / 4), testing::Le(kMostDrawCalls)));
}

}  // namespace
