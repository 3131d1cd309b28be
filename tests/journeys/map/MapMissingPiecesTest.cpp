#include <fmt/core.h>

#include "engine/widgets/ScrollView.h"
#include "journeys/map/MapJourney.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"
#include "screens/map/ScrollMap.h"
#include "screens/map/pages/TileMap.h"
#include "support/component/AlteredContent.h"

namespace {

using support::AlteredContent;
using testing::ElementsAre;
using testing::HasSubstr;

/// The map, on content that lacks one of the pieces that its sequences wait for.
class MapWithout : public MapJourney {
protected:
    /// Starts as a player who is still on the first map, and has seen it before.
    void startInTheTutorial(int topLevel) {
        preset("UserDefault_TopLevelId", topLevel);
        preset("UserDefault_isFirstTimeEnterMapCover", "false");
        start();
        game().until("cover");
    }

    static std::string mapControls(const std::string& from, const std::string& to) {
        return AlteredContent::edited(AlteredContent::source(kControls), from, to);
    }

    static constexpr auto kControls = "layouts/map/maplist.yaml";
};

TEST_F(MapWithout, TheGuideOffersTheLevelWithoutItsBubbleOrItsPlayButton) {
    constexpr int kLevel = 3;
    const struct {
        const char* from;
        const char* to;
        const char* missing;
        std::vector<std::string> taps;
    } cases[] = {
        {R"(  - name: or17\n(    .*\n)*)", "", "maplist/or17", {"bt3"}},
        {R"(children: \[\{use: button, name: bt3.*)", "children: []", "maplist/or20/bt3", {"bt2"}},
    };
    for (const auto& [from, to, missing, taps] : cases) {
        SCOPED_TRACE(missing);
        useContent({.with = {{kControls, mapControls(from, to)}}}, {missing});
        startInTheTutorial(kLevel);
        game().goToMap();
        untilFree();
        for (const std::string& element : taps) tapWhenShown(element);
        game().until("battleui");
        EXPECT_EQ(GameData::instance().levelId, kLevel);
        EXPECT_EQ(problemsNaming(missing), 1);
    }
}

TEST_F(MapWithout, TheFirstVisitGoesOnWithoutTheOpeningClouds) {
    const std::string clouds = "skeletons/map/clouds.yaml";
    const std::string source = AlteredContent::edited(AlteredContent::source(clouds), "    show:", "    shown:");
    useContent({.with = {{clouds, source}}}, {"loading_cloud/show"});
    preset("UserDefault_TopLevelId", 2);
    start();
    game().until("cover");
    arriveAfterWin();
    untilFree();
    tapWhenShown("bt2");
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("loading_cloud/show")));
}

TEST_F(MapWithout, TheUnlockEndsWhenAPageLacksTheButton) {
    // Pages lower than the screen: more of them are in view than there are page nodes to show them, so the page of the
    // level just won is soon showing other levels.
    AlteredContent::Changes lowPages;
    for (const char* page :
         {"background/background2.tmx", "background/background3.tmx", "background/background4.tmx"}) {
        lowPages.compiled[page] =
            AlteredContent::edited(AlteredContent::compiled(page), R"( height="20")", R"( height="2")");
    }
    useContent(lowPages);
    startAt(20);
    arriveAfterWin();
    game().until("standby");
    EXPECT_TRUE(map().view().isTouchEnabled());
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("no button for level 19")));
}

}  // namespace
