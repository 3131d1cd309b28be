#include "screens/map/entry/TreatStep.h"

#include "common/Time.h"
#include "engine/base/Clock.h"
#include "journeys/map/MapJourney.h"
#include "player/offers/TreatManager.h"

namespace {

/// The treat's first stage, which the map begins as the player arrives at the treat's start level.
class TreatStart : public MapJourney {
protected:
    /// From tables/treats.yaml: the treat begins at level 8, and its first stage is to reach level 11 within an hour.
    static constexpr int kStartLevel = 8;
    static constexpr int kFirstStage = 11;
    static constexpr int kFirstStageSeconds = 60 * kSecondsPerMinute;

    static TreatManager& treat() { return TreatManager::instance(); }

    /// Level 7 has no stars to show, so the treat's step begins in the tick of the arrival.
    void SetUp() override {
        startAt(kStartLevel);
        arriveAfterWin();
        deadline_ = unixNow() + kFirstStageSeconds;
    }

    int deadline_ = 0;
};

TEST_F(TreatStart, RunsFromTheMomentTheStepBeginsAndOpensAfterTheTeaser) {
    EXPECT_EQ(treat().nowTreatLevel(), kFirstStage);
    EXPECT_EQ(treat().startLevel(), kStartLevel);
    EXPECT_EQ(treat().deadline(), deadline_);
    EXPECT_FALSE(treat().isOpen()) << "the teaser plays first";

    game().until("tips_1");
    EXPECT_TRUE(treat().isOpen());
    EXPECT_EQ(treat().deadline(), deadline_);
}

TEST_F(TreatStart, IsKeptByAPlayerWhoLeavesWhileTheTeaserPlays) {
    game().wait(engine::kTicksPerSecond / 2);
    ASSERT_FALSE(game().isOpen("tips_1"));
    restart();
    game().untilStarted();
    EXPECT_EQ(savedInt("NowTreatLevel"), kFirstStage);
    EXPECT_EQ(savedInt("NowStartLevel"), kStartLevel);
    EXPECT_EQ(savedInt("TreatLimitTimmer"), deadline_);

    game().goToMap();
    game().until("tips_1");
    EXPECT_TRUE(treat().isOpen());
    EXPECT_EQ(treat().nowTreatLevel(), kFirstStage);
}

}  // namespace
