#include "screens/map/entry/TreatStep.h"

#include "common/Time.h"
#include "engine/base/Clock.h"
#include "journeys/map/MapJourney.h"
#include "player/offers/TreatManager.h"

namespace {

/// The treat's first stage, which the map begins as the player arrives at the treat's start level.
class TreatStart : public MapJourney {
protected:
    static constexpr int kNoStage = -1;

    static TreatManager& treat() { return TreatManager::instance(); }

    /// Level 7 has no stars to show, so the treat's step begins in the tick of the arrival.
    void SetUp() override {
        startAt(TreatManager::kUnlockLevel);
        stage_ = treat().getNextTreatLevel();
        arriveAfterWin();
        begunAt_ = unixNow();
    }

    int expectedDeadline() const { return begunAt_ + treat().getTreatDataByLevel(stage_).minutes * kSecondsPerMinute; }

    int stage_ = kNoStage;
    int begunAt_ = 0;
};

TEST_F(TreatStart, RunsFromTheMomentTheStepBeginsAndOpensAfterTheTeaser) {
    EXPECT_EQ(treat().nowTreatLevel(), stage_);
    EXPECT_EQ(treat().startLevel(), TreatManager::kUnlockLevel);
    EXPECT_EQ(treat().deadline(), expectedDeadline());
    EXPECT_FALSE(treat().isOpen()) << "the teaser plays first";

    game().until("tips_1");
    EXPECT_TRUE(treat().isOpen());
    EXPECT_EQ(treat().deadline(), expectedDeadline());
}

TEST_F(TreatStart, IsKeptByAPlayerWhoLeavesWhileTheTeaserPlays) {
    game().wait(engine::kTicksPerSecond / 2);
    ASSERT_FALSE(game().isOpen("tips_1"));
    restart();
    game().untilStarted();
    EXPECT_EQ(savedInt("NowTreatLevel"), stage_);
    EXPECT_EQ(savedInt("NowStartLevel"), TreatManager::kUnlockLevel);
    EXPECT_EQ(savedInt("TreatLimitTimmer"), expectedDeadline());
}

}  // namespace
