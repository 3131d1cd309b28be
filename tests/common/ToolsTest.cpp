/*
 * Checks the helpers in Tools, from day numbers and texts to calls that work on nodes over time.
 * The Calendar and Texts tests compare plain return values. The NodeTools tests need a scene, so
 * they start an effect, move the clock on by ticks and then look at the nodes.
 */
#include "common/Tools.h"

#include "component/particles/ExtendParticleDataManager.h"
#include "engine/input/Listener.h"
#include "support/player/PlayerTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Calendar, DaysAreCountedWithoutGapsFromYearOne) {
    EXPECT_EQ(Tools::getDayNumber(1, 1, 1), 0);
    EXPECT_EQ(Tools::getDayNumber(1970, 1, 1), 719162);
    EXPECT_EQ(Tools::getDayNumber(2026, 1, 1) - Tools::getDayNumber(2025, 12, 31), 1);
    // From 1 February to 1 March is the length of February, which shows the century rule: 1900 has
    // 28 days and 2000 has 29.
    for (const auto& [year, february] : {std::pair{2024, 29}, {2025, 28}, {1900, 28}, {2000, 29}}) {
        EXPECT_EQ(Tools::getDayNumber(year, 3, 1) - Tools::getDayNumber(year, 2, 1), february) << year;
    }
    // A month out of range is clamped to 12 or 1 and does not run over into another year.
    EXPECT_EQ(Tools::getDayNumber(2025, 99, 5), Tools::getDayNumber(2025, 12, 5));
    EXPECT_EQ(Tools::getDayNumber(2025, -3, 5), Tools::getDayNumber(2025, 1, 5));
}

TEST(Texts, DurationsChangeTheirUnitWithTheirLength) {
    // Where only a unit is shown, the seconds are dropped and the whole minutes are rounded up:
    // 3601 is 60 minutes, "1 h", but 3660 is 61 minutes, "2 h". Below an hour the seconds show
    // whatever the flags say.
    const struct {
        int seconds;
        bool withSeconds, withDays;
        const char* text;
    } cases[] = {{59, true, true, "00:59"},     {3599, false, false, "59:59"}, {3600, true, false, "01:00:00"},
                 {3601, false, false, "1 h"},   {3660, false, false, "2 h"},   {86399, true, true, "23:59:59"},
                 {86400, true, true, "1 days"}, {86460, true, true, "2 days"}, {90000, true, false, "25:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(Tools::convertSecondToMinuteFormat(c.seconds, c.withSeconds, c.withDays), c.text);
}

TEST(Texts, SplittingDropsEmptyParts) {
    EXPECT_THAT(Tools::split(";;3;5,7;", ";,"), ElementsAre("3", "5", "7"));
    EXPECT_THAT(Tools::componentsSeparatedByString("1,,2", ','), ElementsAre("1", "2"));
    EXPECT_THAT(Tools::split("", ";"), IsEmpty());
}

TEST(Texts, LongNamesAreMaskedBetweenCharacters) {
    EXPECT_EQ(Tools::simplifyString("abc", 3), "abc");
    EXPECT_EQ(Tools::simplifyString("abcdefgh", 6), "abc***fgh");
    EXPECT_EQ(Tools::simplifyString("abcde", 4), "abc***de");
    EXPECT_EQ(Tools::simplifyString("ab", 1), "ab***");
    // The limit counts bytes. These five characters take ten, and three bytes at either end would
    // cut the second one in half, so one whole character stays on each side.
    EXPECT_EQ(Tools::simplifyString("ééééé", 6), "é***é");
}

using NodeTools = support::PlayerTest;

TEST_F(NodeTools, DelayedCallsRunInTurnAndEndWithTheirNode) {
    std::string calls;
    const auto note = [&calls](char letter) { return [&calls, letter] { calls += letter; }; };
    engine::Node* leaving = add();
    // The second delay starts after the first call, so b is due at 0.1 + 0.3 = 0.4 seconds. An x
    // marks a call that must not come: its delay is 0, its node leaves before 1.05 seconds, or
    // there is no node.
    Tools::doDelayAction(add(), 0.1f, note('a'), 0.3f, note('b'));
    Tools::doDelayAction(add(), 0.2f, note('c'), 0, note('x'));
    Tools::doDelayAction(leaving, 0.05f, note('d'), 1, note('x'));
    Tools::doDelayAction(nullptr, 0, note('x'));

    tickSeconds(0.5f);
    leaving->removeFromParent();
    tickSeconds(1);
    EXPECT_EQ(calls, "dacb");
}

TEST_F(NodeTools, OverlappingShakesLeaveTheSceneWhereItWas) {
    Tools::shakeNode(&scene(), 0.5f, 0.2f);
    tickSeconds(0.1f);
    EXPECT_EQ(scene().getPosition(), engine::Vec2());
    tickSeconds(0.3f);
    EXPECT_NE(scene().getPosition(), engine::Vec2());

    // The first shake runs from 0.2 to 0.7 seconds and this one from 0.6 to 0.9, so it begins
    // while the scene is displaced. It must still end at the true origin.
    Tools::shakeNode(&scene(), 0.3f, 0.2f);
    tickSeconds(0.45f);
    EXPECT_NE(scene().getPosition(), engine::Vec2());
    tickSeconds(0.1f);
    EXPECT_EQ(scene().getPosition(), engine::Vec2());
}

TEST_F(NodeTools, ATouchSparklesAndStillReachesWhatIsBelow) {
    cc::ExtendParticleDataManager::instance().initWithFile("ParticleEx/particle.bin");
    bool touched = false;
    auto* listener = engine::make<engine::TouchListener>();
    // Returning true claims the touch, yet the sparkle has to appear as well.
    listener->onBegan = [&touched](engine::Touch&) { return touched = true; };
    add()->addListener(listener);
    Tools::addScreenTouchParticle(scene());
    const engine::Node& layer = *scene().getChildren().back();

    tap({100, 200});
    EXPECT_TRUE(touched);
    ASSERT_EQ(layer.getChildren().size(), 1u);
    EXPECT_NEAR(layer.getChildren().front()->getPosition().y, 200, 1);
    EXPECT_GT(tickUntil([&] { return layer.getChildren().empty(); }, 300), 0);
}

}  // namespace
