/*
 * Checks when timers fire, counted in ticks of a sixtieth of a second, and what callbacks may do
 * to the schedule while it runs. A test sets timers, steps with tick, and compares the tick
 * numbers that note has collected in firedAt.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Post.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct SchedulerTest : support::EngineTest {
    Scheduler& scheduler = Scheduler::instance();
    // Reads scheduler, so it must stay declared after it; members are initialised in the order of
    // declaration.
    std::uint64_t began = scheduler.currentTick();
    std::vector<int> firedAt;

    void note() { firedAt.push_back(static_cast<int>(scheduler.currentTick() - began)); }
};

TEST_F(SchedulerTest, ATimerFiresAfterItsDelayThenEveryIntervalWithTheTimeElapsed) {
    float total = 0;
    add()->schedule("key", 0.1f, 3, 0.5f, [&](float elapsed) {
        note();
        total += elapsed;
    });

    tick(100);

    // The delay of 0.5 is 30 ticks and the interval of 0.1 is 6, and the count of 3 ends it. The
    // elapsed times add up to 0.5 + 0.1 + 0.1.
    EXPECT_THAT(firedAt, ElementsAre(30, 36, 42));
    EXPECT_NEAR(total, 0.7, 0.001);
}

TEST_F(SchedulerTest, ATimerFiresAtMostOnceATickAndNeverInTheTickThatSetIt) {
    // The posted function runs inside tick 1, so the first firing is due in tick 2. An interval
    // far below a tick must not cause several calls in one.
    post([&] { scheduler.schedule(this, "key", 0.001f, [&](float) { note(); }); });

    tick(4);

    EXPECT_THAT(firedAt, ElementsAre(2, 3, 4));
}

TEST_F(SchedulerTest, SchedulingAKeyAgainRenewsItForThatTargetOnly) {
    // Only the address matters: it serves as a second target with the same key.
    const int other = 0;
    scheduler.scheduleOnce(this, "key", 0.1f, [] { FAIL(); });
    scheduler.scheduleOnce(&other, "key", 0.1f, [&] { note(); });
    tick(4);
    // Renewed at tick 4, the timer is due at 10 instead of 6, and the failing callback is dropped.
    // The other target still fires at 6.
    scheduler.scheduleOnce(this, "key", 0.1f, [&] { note(); });
    scheduler.unschedule(this, "absent");

    tick(20);

    EXPECT_THAT(firedAt, ElementsAre(6, 10));
    EXPECT_FALSE(scheduler.isScheduled(this, "key"));
}

TEST_F(SchedulerTest, ACallbackMayScheduleOrCancelItsOwnKeyAndCancelOthers) {
    std::function<void()> again = [&] {
        note();
        if (firedAt.size() < 3) scheduler.scheduleOnce(this, "again", 0, again);
    };
    scheduler.scheduleOnce(this, "again", 0, again);
    std::string said;
    // Scheduled ahead of "victim", so it cancels that timer in the same tick before its turn. It
    // reads word after cancelling itself, so its closure has to live until the call returns.
    scheduler.schedule(this, "quits", 0, [&, word = std::string(40, 'q')](float) {
        scheduler.unschedule(this, "quits");
        scheduler.unschedule(this, "victim");
        said += word.front();
    });
    scheduler.schedule(this, "victim", 0, [](float) { FAIL(); });

    tick(10);

    EXPECT_THAT(firedAt, ElementsAre(1, 2, 3));
    EXPECT_EQ(said, "q");
}

}  // namespace
}  // namespace engine
