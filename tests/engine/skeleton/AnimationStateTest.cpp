/*
 * Checks how animation tracks advance, loop, queue and report, and how their poses combine. The
 * fixture's listener turns completions and events into lines stamped with the tick count, and
 * tests compare those lines with the expected order. Poses are read through pose, which applies
 * the state to a new skeleton each time, so nothing carries over from an earlier reading.
 */
#include "engine/skeleton/AnimationState.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One bone, set up at x = 100, and animations of half a second: thirty ticks.
class Tracks : public testing::Test {
protected:
    Tracks() {
        data.bones = {{"root", kNone, {.x = 100}}};
        data.skins = {{"default"}};
        // The line is logged before onEvent runs, so a test may replace the animation from within
        // the listener and still see the event that caused it.
        state.setListener([this](TrackEntry& entry, TrackEvent type, const Event* event) {
            if (type == TrackEvent::Complete)
                news.push_back(fmt::format("{} ends at {}", entry.animation().name, ticks));
            if (event) news.push_back(fmt::format("{} at {}", event->name(), ticks));
            if (event && onEvent) onEvent();
        });
    }

    void tick(int count) {
        while (count-- > 0) {
            ++ticks;
            state.update(1.0f / 60);
        }
    }

    BonePose pose() {
        Skeleton skeleton(data);
        state.apply(skeleton);
        return skeleton.bones().front().local;
    }

    const EventData first{"first"}, middle{"middle"}, last{"last"};
    // Keys are offsets from the set-up pose: at its end, walk puts the bone at x = 100 + 30 = 130.
    const Animation walk{"walk", 0.5f, {{Channel::X, 0, {{0, 0}, {0.5f, 30}}}, {Channel::Y, 0, {{0, 7}}}}};
    const Animation jump{"jump", 0.5f, {{Channel::Y, 0, {{0, 0}, {0.5f, 60}}}}};
    // Holds pointers to the event data above, which must therefore live as long as it does.
    const Animation noisy{"noisy", 0.5f, {}, {{&first, 0}, {&middle, 0.24f}, {&last, 0.5f}}};
    const Animation instant{"instant"};

    SkeletonData data;
    AnimationState state;
    int ticks = 0;
    std::vector<std::string> news;
    std::function<void()> onEvent;
};

TEST_F(Tracks, AOneShotCompletesOnceAndHoldsItsLastPose) {
    state.setAnimation(0, walk, false);
    tick(100);
    EXPECT_THAT(news, ElementsAre("walk ends at 30"));
    EXPECT_EQ(pose().x, 130);
}

TEST_F(Tracks, ALoopCompletesEveryCycleUntilLoopingIsTurnedOff) {
    TrackEntry* entry = state.setAnimation(0, walk, true);
    tick(70);
    // 70 ticks are two cycles and 10 ticks, a third of the way: 100 + 30 / 3 = 110.
    EXPECT_NEAR(pose().x, 110, 0.01);
    // The cycle under way still runs to its end at tick 90, and nothing follows it.
    entry->setLoop(false);
    tick(100);
    EXPECT_THAT(news, ElementsAre("walk ends at 30", "walk ends at 60", "walk ends at 90"));
}

TEST_F(Tracks, EachTrackCompletesButAReplacedOrClearedAnimationDoesNot) {
    state.setAnimation(0, walk, false);
    state.setAnimation(2, noisy, false);
    state.clearTrack(2);
    state.setAnimation(1, jump, false);
    tick(29);
    // Replaces walk one tick before its end, so walk stays silent. An animation without duration
    // completes on the next update.
    state.setAnimation(0, instant, false);
    tick(50);
    EXPECT_THAT(news, ElementsAre("instant ends at 30", "jump ends at 30"));
}

TEST_F(Tracks, AnAnimationReplacedByItsOwnLastEventDoesNotComplete) {
    state.setAnimation(0, noisy, false);
    tick(29);
    news.clear();
    // Runs during tick 30, between the last event and the completion that would have followed. The
    // new walk then needs 30 ticks of its own.
    onEvent = [this] { state.setAnimation(0, walk, false); };
    tick(31);
    EXPECT_THAT(news, ElementsAre("last at 30", "walk ends at 60"));
}

TEST_F(Tracks, AHigherTrackOverridesOnlyWhatItKeysAndWhatNobodyKeysReturnsToSetUp) {
    // The higher track is set first on purpose: the track number decides who wins, not the order
    // of the calls.
    state.setAnimation(1, jump, false);
    state.setAnimation(0, walk, false);
    tick(30);
    EXPECT_EQ(Vec2(pose().x, pose().y), Vec2(130, 60));
    state.clearTrack(1);
    EXPECT_EQ(pose().y, 7);
    state.setAnimation(0, jump, false);
    EXPECT_EQ(pose().x, 100);
}

TEST_F(Tracks, QueuedAnimationsFollowOneAnother) {
    state.setAnimation(0, walk, true);
    tick(40);
    // With no delay, jump waits for the loop's current cycle to end at 60 and itself ends at 90.
    // The delay of instant counts from there: 30 more ticks, then completion at 121.
    state.addAnimation(0, jump, false, 0);
    state.addAnimation(0, instant, false, 0.5f);
    tick(200);
    EXPECT_THAT(news, ElementsAre("walk ends at 30", "walk ends at 60", "jump ends at 90", "instant ends at 121"));
}

TEST_F(Tracks, SettingDropsTheQueueAndSkippingStartsItAtOnce) {
    state.setAnimation(0, walk, false);
    state.addAnimation(0, noisy, false, 0);
    state.setAnimation(0, walk, false);
    TrackEntry* queued = state.addAnimation(0, jump, false, 5);
    // Had noisy survived the second setAnimation, it would be next. Skipping also ignores the five
    // seconds of delay.
    EXPECT_EQ(state.skipToNext(0), queued);
    tick(1);
    EXPECT_EQ(state.current(0), queued);
}

TEST_F(Tracks, EventsFireOnceACycleAndBeforeItsCompletion) {
    state.setAnimation(0, noisy, true);
    tick(31);
    // An event at time 0 fires in the first tick. The one at 0.24 lies at 14.4 ticks and so fires
    // in the 15th.
    EXPECT_THAT(news, ElementsAre("first at 1", "middle at 15", "last at 30", "noisy ends at 30", "first at 31"));
}

TEST_F(Tracks, BackwardsALoopWrapsAndAOneShotCompletes) {
    state.setAnimation(0, walk, true)->setTimeScale(-1);
    state.setAnimation(1, noisy, false)->setTimeScale(-1);
    tick(40);
    // 40 ticks backwards wrap to 20 ticks into the cycle, hence 120. The one-shot starts from its
    // end, so its events come in reverse, with middle after 0.26 seconds, in tick 16.
    EXPECT_NEAR(pose().x, 120, 0.01);
    EXPECT_THAT(news, ElementsAre("last at 1", "middle at 16", "walk ends at 30", "first at 30", "noisy ends at 30"));
}

TEST_F(Tracks, TimeScaleZeroStandsStill) {
    state.setAnimation(0, noisy, false)->setTimeScale(0);
    tick(60);
    EXPECT_THAT(news, IsEmpty());
}

TEST_F(Tracks, ALeapInTimeLandsInTheRightPlaceOfALoop) {
    state.setAnimation(0, walk, true);
    // A float holds this value exactly, so the remainder after 200000 cycles is a clean 0.25, half
    // of walk.
    state.update(100000.25f);
    EXPECT_NEAR(pose().x, 115, 0.01);
}

TEST(Timeline, EasesTowardsEachKeyAndJumpsBetweenKeysOfOneTime) {
    // An ease belongs to the key it leads to: halfway to the second key, 10 + 40 * 0.25 = 20.
    // Where two keys share a time, the later one wins; before the first key its value holds.
    const Timeline timeline{Channel::X, 0, {{1, 10}, {3, 50, Ease::QuadIn}, {3, 0}}};
    EXPECT_EQ(timeline.valueAt(0), 10);
    EXPECT_EQ(timeline.valueAt(2), 20);
    EXPECT_EQ(timeline.valueAt(3), 0);
}

}  // namespace
}  // namespace engine::skeleton
