/*
 * Checks the map from the arithmetic of its stacked pages up to what a player sees and can touch.
 * The first test needs no running game; the others start one through the MapJourney fixture, set
 * the player's progress, open the map and wait until it is free for input. Progress has to be set
 * before the map opens in these journeys, because the checks read the buttons, stars and avatar
 * that result from it. Later tests move by jumps or drags and show that buttons are reused for
 * other levels.
 */
#include "screens/map/ScrollMap.h"

#include <fmt/core.h>

#include <array>
#include <set>

#include "common/LevelCatalogue.h"
#include "common/Time.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Viewport.h"
#include "engine/widgets/ScrollView.h"
#include "journeys/map/MapJourney.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "screens/map/pages/TileMap.h"

namespace {

using State = LevelButton::State;

// The first page holds 20 levels in a height of 100, and the three pages after it repeat in order
// without end. Page 11 follows three full rounds of 45 levels and 180 height, then pages of 15 and
// 18 levels: 20 + 135 + 33 = 188 levels lie below it, so it starts at level 189, at height 100 +
// 540 + 130 = 770.
TEST(PageStack, FindsPagesByLevelAndByHeight) {
    const PageStack stack({20, 100}, {{15, 60}, {18, 70}, {12, 50}});
    const struct {
        int page, firstLevel, lastLevel, bottom, top;
    } pages[] = {{PageStack::kFirstPage, 1, 20, 0, 100},
                 {0, 21, 35, 100, 160},
                 {2, 54, 65, 230, 280},
                 {3, 66, 80, 280, 340},
                 {4, 81, 98, 340, 410},
                 {11, 189, 200, 770, 820}};
    for (const auto& [page, firstLevel, lastLevel, bottom, top] : pages) {
        SCOPED_TRACE(page);
        EXPECT_EQ(stack.getPageIndexWithLevel(firstLevel), page);
        EXPECT_EQ(stack.getPageIndexWithLevel(lastLevel), page);
        // The start level is the count of levels below the page, one less than the page's first
        // level: 20 for page 0, whose first level is 21.
        EXPECT_EQ(stack.getStartLevelWithPageIndex(page), firstLevel - 1);
        EXPECT_EQ(stack.getPagePositionYWithIndex(page), bottom);
        // A page owns its top edge but not its bottom edge. Height 100 belongs to the first page,
        // and page 0 begins just above it, at 101 in whole numbers.
        EXPECT_EQ(stack.getPageIndexWithPositionY(bottom + 1), page);
        EXPECT_EQ(stack.getPageIndexWithPositionY(top), page);
    }
}

class Map : public MapJourney {
protected:
    void openAt(int topLevel) {
        startAt(topLevel);
        game().goToMap();
        untilFree();
    }

    // Judges a node by its single place point, so a button whose edge is cut off by the screen
    // still counts.
    static bool isOnScreen(const engine::Node& node) {
        return node.isShown() && engine::Viewport::instance().getVisibleRect().contains(placeOf(node));
    }

    static int starsOn(int level) {
        int stars = 0;
        for (const char* star : {"or7", "or10", "or9"}) stars += copyOf(star, button(level))->isShown();
        return stars;
    }

    // The avatar must be fully opaque and stand 5 left of and 80 above the button, within 1 either
    // way. For a button at (200, 300) that is (195, 380).
    static bool avatarIsOver(int level) {
        const engine::Node* avatar = map().view().getInnerContainer()->getChildByName("icon");
        const engine::Vec2 offset = placeOf(*avatar) - placeOf(button(level));
        return avatar->getOpacity() == engine::kOpaque && std::abs(offset.x + 5) < 1 && std::abs(offset.y - 80) < 1;
    }
};

TEST_F(Map, ButtonsShowHowFarThePlayerIsAndOnlyOpenOnesRespond) {
    useLevels(60);
    startAt(13);
    // Scores of 20 and 30 show as two and three stars. Levels 10 and 13 are given no score here
    // and show none.
    user().setUserScore(11, 20);
    user().setUserScore(12, 30);
    game().goToMap();
    untilFree();

    EXPECT_THAT((std::array{starsOn(10), starsOn(11), starsOn(12), starsOn(13)}), testing::ElementsAre(0, 2, 3, 0));
    EXPECT_TRUE(avatarIsOver(13));
    // Without this check, a touch on a button outside the view would open nothing and the test
    // would pass for the wrong reason.
    ASSERT_TRUE(isOnScreen(button(14)));
    game().touch(placeOf(button(14)));
    game().wait(30);
    EXPECT_THAT(game().forms(), testing::ElementsAre("map"));
    expectOpens(12);
    expectOpens(13);
}

TEST_F(Map, TheAvatarWalksOnToTheNextPageWithOrWithoutNewStars) {
    useLevels(60);
    // A score of 30 is worth three stars, so an old count of 1 leaves new stars to show and an old
    // count of 3 leaves none. Both must end in the same state.
    for (const int oldStars : {1, 3}) {
        startAt(20);
        user().setUserScore(19, 30);
        GameData::instance().oldStarCount = oldStars;
        arriveAfterWin();
        EXPECT_FALSE(isShown("map", "bt3"));

        game().until("standby");
        EXPECT_EQ(starsOn(19), 3);
        EXPECT_EQ(button(20).getState(), State::Current);
        EXPECT_TRUE(avatarIsOver(20));
        EXPECT_TRUE(isShown("map", "bt3"));
    }
}

TEST_F(Map, NothingLeadsBeyondTheLastLevel) {
    // The last two profiles come from a game with more levels.
    const struct { int levels, top; } cases[] = {{60, 60}, {7, 7}, {3, 3}, {19, 20}, {60, 5000}};
    for (const auto& [levels, top] : cases) {
        SCOPED_TRACE(fmt::format("level {} of {}", top, levels));
        useLevels(levels);
        startAt(top);
        user().setUserScore(levels, 30);
        GameData::instance().levelId = top;
        // Set for {19, 20} and {60, 5000}, where the player's top level lies past the last one
        // that exists. The avatar must then stand on the last level.
        GameData::instance().isNewLevelUnlock = top > levels;
        game().goToMap();
        untilFree();

        EXPECT_TRUE(avatarIsOver(levels));
        EXPECT_EQ(starsOn(levels), 3);
        EXPECT_FALSE(button(levels + 1).isShown());
        expectOpens(levels);
        map().jumpToLevelId(2);
        expectOpens(2);
    }
}

TEST_F(Map, SixHundredLevelsTakeNoMoreNodesThanSixtyAndAnyIsJumpedTo) {
    std::vector<int> nodes;
    for (const int levels : {60, 600}) {
        useLevels(levels);
        openAt(levels);
        for (int step = 0; step < levels; ++step) {
            // 37 shares no factor with 60 or 600, so the steps reach every level once in scattered
            // order: 1, 38, 15 and so on for 60 levels. Far jumps make the map swap its pages
            // rather than scroll to a neighbour.
            const int level = step * 37 % levels + 1;
            engine::EventDispatcher::instance().dispatchCustom(BrevloBible::EVENT_JUMP_LEVEL, &level);
            ASSERT_TRUE(isOnScreen(button(level))) << level;
        }
        nodes.push_back(map().countNodes());
    }
    EXPECT_LE(nodes[1], nodes[0]);
    map().jumpToLevelId(333);
    expectOpens(333);
}

TEST_F(Map, DraggingBringsEveryLevelIntoViewInEveryScreenShape) {
    for (const engine::PixelSize screen : {engine::PixelSize{720, 1280}, {720, 1560}, {960, 1280}}) {
        options().game.size = screen;
        openAt(60);
        std::set<int> seen;
        // The journey starts at level 60 and ends once level 1 is seen. The limit of 80 drags
        // stops a map that no longer moves, and the count below then fails.
        for (int drag = 0; drag < 80 && !seen.contains(1); ++drag) {
            for (int level = 1; level <= 60; ++level) {
                const LevelButton* found = map().getButtonWithLevel(level);
                if (found && isOnScreen(*found)) seen.insert(level);
            }
            game().drag({360, 500}, {360, 900});
            // Ends any scrolling left over from the drag, so that levels are not carried past
            // between two looks.
            map().view().stopAutoScroll();
        }
        EXPECT_EQ(seen.size(), 60u);
    }
    EXPECT_THAT(problems(), testing::IsEmpty());
}

TEST_F(Map, AChestCountsDownOnItsOwnLevelOnly) {
    useLevels(60);
    startAt(11);
    user().setUserMapGiftTime(13, unixNow() + 65);
    game().goToMap();
    // Levels 13 and 44 take turns on this one button object. Keeping references to it and its
    // chest shows that the chest follows the level and not the button.
    const LevelButton& shared = button(13);
    const cc::UIBase& chest = *copyOf("or22", shared);
    EXPECT_TRUE(chest.isShown());
    shot("map_chest");

    map().jumpToLevelId(44);
    ASSERT_EQ(shared.getLevel(), 44);
    EXPECT_FALSE(chest.isShown());
    map().jumpToLevelId(13);
    EXPECT_TRUE(chest.isShown());
    // At sixty ticks a second this is 66 seconds, one more than the chest's 65.
    game().wait(66 * 60);
    EXPECT_FALSE(chest.isShown());
}

TEST_F(Map, APageThatLacksAGroupOrAnAnchorSaysSo) {
    openAt(10);
    const TileMap* page = TileMap::create("background/background0.tmx");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getButtonWithLevel(1), nullptr);
    page->getAnimationPosInTileMap("object1", "cloudwall");
    using testing::HasSubstr;
    // The list is exact and in order. The closing quotes matter, since they keep "adornment" from
    // matching a report about "adornment2".
    EXPECT_THAT(problems(), testing::ElementsAre(HasSubstr("\"object\""), HasSubstr("\"adornment\""),
                                                 HasSubstr("\"adornment2\""), HasSubstr("\"cloudwall\"")));
}

TEST_F(Map, TheCampAnswersEveryStepOnceItStands) {
    openAt(10);
    TileMap& camp = map().firstPage();
    // A pose answers once its first round has played; past the last step there is no pose to wait for.
    constexpr int kLongestRound = 600;
    for (const int step : {1, LevelCatalogue::kTeachingLevelCount, LevelCatalogue::kTeachingLevelCount + 1}) {
        const bool hasPose = step <= LevelCatalogue::kTeachingLevelCount;
        int calls = 0;
        camp.addTeachingAnimationInFirstMap(step, [&] { ++calls; });
        game().wait(2);
        EXPECT_EQ(calls, hasPose ? 0 : 1) << step;
        for (int tick = 0; tick < kLongestRound && calls == 0; ++tick) game().wait(1);
        // Waits another full round after the first call, so a pose that repeats and calls back
        // again is caught.
        game().wait(kLongestRound);
        EXPECT_EQ(calls, 1) << step;
    }
}

}  // namespace
