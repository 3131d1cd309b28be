/*
 * Takes the gift box on the map from closed to open to gone and checks when its rewards are saved.
 * The fixture starts on the map from a preset profile, opens the form directly for a chosen level
 * and waits for the button that takes the rewards. The tests then compare the saved values before,
 * during and after the flight.
 */
#include "forms/events/UIFormMapGift.h"
#include "journeys/ShopJourney.h"

namespace {

using testing::ElementsAre;

class MapGiftBox : public ShopJourney {
protected:
    void SetUp() override {
        preset("UserDefault_isFirstMapTeachingComplete", 1);
        preset("UserDefault_TopLevelId", 7);
        startOnMap();
    }
    void showGiftOf(int level) {
        cc::popUp<zun::UIFormMapGift>("open_gift")->initRewardPanel(level);
        game().until("open_gift");
    }
    void untilOpened() {
        game().until([this] { return isShown("open_gift", "bt1"); }, "the box to open");
        game().wait(kTicksPerSecond / 2);
    }
};

TEST_F(MapGiftBox, GrantsEachRewardOnceAsItLands) {
    const int moves = user().getUserPropNumber(ItemType::StartMoves);
    showGiftOf(57);
    shot("gift_closed");
    game().tap("open_gift", "bt2");
    game().wait(kTicksPerSecond * 3 / 4);
    shot("gift_opening");
    game().tap("open_gift", "bt1");  // Too early.
    game().back();                   // It would throw the gift away.
    untilOpened();
    shot("gift_open");
    EXPECT_EQ(copiesOf("reward_icon", "or14").size(), 3u);

    game().tap("open_gift", "bt1");
    game().tap("open_gift", "bt1");
    game().wait(kTicksPerSecond / 2);
    shot("gift_flight");
    // The rewards are still in flight here, so the coins stand at their starting 1000.
    EXPECT_EQ(savedInt(kCoins), 1000);

    game().untilClosed("open_gift");
    EXPECT_EQ(savedInt(kGems), 10);
    // One gift adds 600 coins to the 1000; a second tap that counted would show up here.
    EXPECT_EQ(savedInt(kCoins), 1600);
    restart();
    EXPECT_EQ(user().getUserPropNumber(ItemType::StartMoves), moves + 2);
}

TEST_F(MapGiftBox, IsEmptyButClosesOnALevelWithNoGift) {
    showGiftOf(2);
    game().tap("open_gift", "bt2");
    untilOpened();
    game().tap("open_gift", "bt1");
    game().untilClosed("open_gift");
    EXPECT_THAT(game().forms(), ElementsAre("map"));
    EXPECT_EQ(savedInt(kCoins), 1000);
}

}  // namespace
