/*
 * Plays the staged treat event, in which reaching a level lets the player claim rewards and a time
 * limit decides whether the bonus is among them. The fixture sets the top level and opens a stage
 * through TreatManager, which holds the event's state, or opens the form to show that state.
 * Animations are read by name from the dogs in the form, and amounts from the saved values. Time
 * passes by skipping, so a limit can run out with the form open or before it is first seen.
 */
#include "common/Time.h"
#include "component/animation/Spine.h"
#include "component/ui/controls/UIProgressBar.h"
#include "forms/events/UIFormTreat.h"
#include "journeys/ShopJourney.h"

namespace {

using testing::ElementsAre;

class Treat : public ShopJourney {
protected:
    static constexpr auto kSeller = "or10";
    static constexpr auto kFirstPuppy = "or4";
    static constexpr auto kBonusPuppy = "or5";

    static TreatManager& treat() { return TreatManager::instance(); }

    void SetUp() override {
        preset("UserDefault_isFirstMapTeachingComplete", 1);
        preset("UserDefault_TopLevelId", 7);
        startOnMap();
        game().wait(kTicksPerSecond);
    }
    // Starts the stage without opening the form, so a test can still change the state that the
    // form will show.
    void beginStageAt(int level) {
        user().setTopLevelId(level);
        treat().openNextStage(level);
    }
    void openAt(int level) {
        user().setTopLevelId(level);
        open("treat");
    }
    void close() {
        game().tap("treat", "bt1");
        game().untilClosed("treat");
    }
    void untilShown(const std::string& element) {
        game().until([&] { return isShown("treat", element); }, element);
        // Two more ticks let the form settle after the element turns visible.
        game().wait(2);
    }
    // Takes the first Spine among the direct children. A place without one gives "no dog", so a
    // comparison fails with a readable text.
    std::string animationOf(const std::string& place) {
        for (engine::Node* child : game().element("treat", place).getChildren()) {
            if (auto* dog = dynamic_cast<cc::Spine*>(child)) return dog->getAnimationName();
        }
        return "no dog";
    }
};

TEST_F(Treat, IntroducesItsStageAndLeadsToTheLevel) {
    beginStageAt(20);
    treat().isFirstShow = true;
    openAt(23);
    shot("treat_intro");
    EXPECT_FALSE(isShown("treat", "or12"));
    // During the introduction a tap must not disturb the seller; once the stage is running, the
    // same tap makes him play "special".
    game().tap("treat", "bt5");
    EXPECT_EQ(animationOf(kSeller), "show");

    untilShown("or12");
    game().wait(kTicksPerSecond);
    shot("treat_running");
    EXPECT_EQ(game().text("treat", "tb1"), "Level: 23/25");
    // The stage began at level 20 and ends at 25, so level 23 is 3 of 5 levels, or 60 percent.
    EXPECT_FLOAT_EQ(dynamic_cast<cc::UIProgressBar&>(game().element("treat", "or16")).getPercent(), 60);
    EXPECT_THAT(game().text("treat", "tb3"), testing::StartsWith("11:59:5"));
    EXPECT_EQ(game().text("treat", "tb7"), "x8");
    EXPECT_FALSE(isShown("treat", "bt3"));
    game().tap("treat", "bt5");
    EXPECT_EQ(animationOf(kSeller), "special");

    game().back();
    game().tap("treat", "bt2");
    game().until("standby");
    EXPECT_THAT(game().forms(), ElementsAre("map", "standby"));
}

TEST_F(Treat, IsClaimedStageByStageToItsEnd) {
    beginStageAt(8);
    const int wands = user().getUserPropNumber(ItemType::RainbowWand);
    int gems = 0;
    // The map's keys are the levels at which the stages can be claimed, in the order the event
    // reaches them.
    for (const auto& [level, stage] : treat().stages()) {
        SCOPED_TRACE(level);
        ASSERT_EQ(savedInt("NowTreatLevel"), level);
        openAt(level);
        EXPECT_FALSE(isShown("treat", "bt2"));
        if (level == 42) {
            EXPECT_EQ(game().text("treat", "tb6"), "x120min");
            shot("treat_reached");
        }
        game().tap("treat", "bt3");
        const int claimedAt = unixNow();
        // The sum is kept from the table and compared after each claim, so a bonus paid twice or
        // skipped shows up at its own stage.
        gems += stage.rewards[TreatItem::kBonusReward].count;
        EXPECT_EQ(savedInt(kGems), gems);
        // The last claim leaves no next stage to check, and the form closes by itself.
        if (treat().getNextTreatLevel() == TreatManager::kNoMoreStages) break;

        // The claim has already moved the event on, so these are the minutes of the next stage,
        // counted from the claim. The tolerance of 1 allows for a second passing between the two
        // readings.
        const int minutes = treat().getTreatDataByLevel(treat().nowTreatLevel()).minutes;
        EXPECT_NEAR(savedInt("TreatLimitTimmer"), claimedAt + minutes * kSecondsPerMinute, 1);
        EXPECT_EQ(savedInt("NowStartLevel"), level);
        if (level == 42) {
            game().wait(kTicksPerSecond * 9 / 5);
            shot("treat_claim");
        }
        untilShown("bt2");
        close();
    }
    game().untilClosed("treat");
    EXPECT_EQ(savedInt(kGems), 105);
    EXPECT_EQ(user().getUserPropNumber(ItemType::RainbowWand), wands + 5);
}

TEST_F(Treat, StaysClosedIfTheGameIsQuitRightAfterTheLastClaim) {
    beginStageAt(54);
    openAt(60);
    game().tap("treat", "bt3");
    // Restarts before the form has had time to close, so the end of the event must already be
    // saved.
    restart();
    game().untilStarted();
    EXPECT_FALSE(treat().isOpen());
    EXPECT_EQ(savedInt(kGems), 20);

    open("treat");
    EXPECT_FALSE(isShown("treat", "bt3"));
    close();
}

TEST_F(Treat, LosesTheBonusOnceWhenItsTimeRunsOut) {
    beginStageAt(8);
    openAt(9);
    skip(61 * kSecondsPerMinute);
    EXPECT_EQ(animationOf(kSeller), "reward_fail");
    EXPECT_EQ(animationOf(kBonusPuppy), "show_03");
    EXPECT_FALSE(isShown("treat", "or12"));
    EXPECT_FALSE(isShown("treat", "tb7"));
    game().wait(kTicksPerSecond * 3 / 2);
    shot("treat_expired");
    close();

    const int swaps = user().getUserPropNumber(ItemType::Swap);
    openAt(11);
    // The first puppy is ready to be claimed, but the bonus stays lost although the form was
    // closed and opened again.
    EXPECT_EQ(animationOf(kFirstPuppy), "stand_ready_01");
    EXPECT_EQ(animationOf(kBonusPuppy), "stand_03");
    game().tap("treat", "bt3");
    EXPECT_EQ(animationOf(kBonusPuppy), "dead_03");
    // The ordinary reward still arrives; only the gems of the bonus are missing.
    EXPECT_EQ(user().getUserPropNumber(ItemType::Swap), swaps + 1);
    EXPECT_EQ(savedInt(kGems), 0);

    untilShown("bt2");
    game().wait(kTicksPerSecond);
    shot("treat_next");
    // The loss ends with its stage: the next one has no limit, and its bonus is on offer again.
    EXPECT_FALSE(treat().hasLimit());
    EXPECT_EQ(animationOf(kBonusPuppy), "stand_02");
    EXPECT_EQ(game().text("treat", "tb6"), "x3");
    EXPECT_TRUE(isShown("treat", "tb7"));
}

TEST_F(Treat, TimeThatRanOutUnseenIsShownAfterTheIntroduction) {
    beginStageAt(8);
    // Both conditions hold when the form opens: the introduction is due and the time is already
    // up. The introduction must play first and the loss follow it.
    treat().isFirstShow = true;
    skip(61 * kSecondsPerMinute);
    openAt(8);
    untilShown("tb6");
    EXPECT_EQ(animationOf(kBonusPuppy), "show_03");
    EXPECT_FALSE(isShown("treat", "or12"));
}

}  // namespace
