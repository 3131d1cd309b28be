/*
 * Plays through the shops as a player would, by taps and answers from the desktop host, then
 * checks saved values, labels and the host's record of requests. GemShop finds the rows of the
 * shop's two lists and buys from them; LivesShop inherits this because running short of gems in
 * its pop-up leads to the same shop. Stock is preset before the game starts, and the waits between
 * steps matter, as rows, pop-ups and closings take several ticks.
 */
#include "common/Time.h"
#include "forms/shops/UIFormFreeLife.h"
#include "forms/shops/UIFormLife.h"
#include "journeys/ShopJourney.h"

namespace {

using Answer = DesktopHost::Answer;
using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

// Rows are looked up afresh at each use: bundles() is empty while the plain gems are shown, so a
// row taken before switchLists() must not be used after it.
class GemShop : public ShopJourney {
protected:
    static std::vector<cc::UIBase*> bundles() { return copiesOf("shoplist_1", "or2"); }
    static std::vector<cc::UIBase*> gemPacks() { return copiesOf("shoplist_2", "or1"); }

    void waitForRows() { game().wait(kTicksPerSecond + 10); }
    void switchLists() {
        game().tap("shop", "bt2");
        waitForRows();
    }
    // The answer is set before the tap, so that it is in place when the tap makes the host ask.
    void buy(cc::UIBase& row, Answer answer) {
        game().host().answerWith(answer);
        tapCopy(*row.find("bt1"));
        game().wait(5);
    }
};

TEST_F(GemShop, ShowsBundlesOneByOneAndSwitchesToPlainGemsAndBack) {
    startOnTitle();
    game().open("shop");
    game().wait(15);
    // Fifteen ticks in, three of the six rows stand, which shows that they do not all come at
    // once.
    EXPECT_THAT(bundles(), SizeIs(3));
    waitForRows();
    ASSERT_THAT(bundles(), SizeIs(6));
    EXPECT_EQ(textOf(*bundles()[0], "tb2"), "$1.99") << "the store's own price";
    EXPECT_EQ(textOf(*bundles()[0], "tb1"), "$ 2.67");
    shot("shop_bundles");

    switchLists();
    ASSERT_THAT(gemPacks(), SizeIs(7));
    EXPECT_THAT(bundles(), SizeIs(0));
    EXPECT_EQ(textOf(*gemPacks()[2], "tb1"), "60");
    EXPECT_EQ(textOf(*gemPacks()[2], "tb3"), "Pouch");
    shot("shop_gems");

    switchLists();
    EXPECT_THAT(bundles(), SizeIs(6));
    game().tap("shop", "bt1");
    game().untilClosed("shop");
}

TEST_F(GemShop, GrantsWhatIsPaidForAndNothingThatIsDeclined) {
    startOnTitle();
    open("shop");
    switchLists();

    // Declining and then accepting the same pack makes a wrong grant visible: 22 gems in the end
    // are one purchase, where two would leave 44.
    buy(*gemPacks().at(1), Answer::No);
    EXPECT_THAT(game().host().requests(), Contains("pay 2"));
    EXPECT_EQ(savedInt(kGems), 0);
    EXPECT_THAT(game().forms(), ElementsAre("cover", "shop"));

    buy(*gemPacks().at(1), Answer::Yes);
    EXPECT_EQ(savedInt(kGems), 22);
    EXPECT_EQ(game().text("shop", "tb2"), "22");
    game().until("tips_pay");
    shot("thanks");
    dismissThanks();
}

TEST_F(GemShop, ADragThatStartsOnAPriceScrollsToTheLastBundleAndBuysNothing) {
    startOnTitle();
    open("shop");
    waitForRows();
    const engine::Vec2 price = bundles().at(1)->find("bt1")->convertToWorldSpace({0, 0});
    for (int drags = 0; drags < 3; ++drags) game().drag(price, price + engine::Vec2{0, 500});
    game().wait(2 * kTicksPerSecond);
    shot("shop_end");

    buy(*bundles().back(), Answer::No);
    // One payment request in all, from the tap on the last row; a drag taken for a tap would have
    // added another.
    EXPECT_THAT(game().host().requests(), Contains(testing::StartsWith("pay")).Times(1));
    EXPECT_THAT(game().host().requests(), Contains("pay 115"));
}

class LivesShop : public GemShop {
protected:
    void openWith(int lives, int gems) {
        presetLives(lives);
        preset(kGems, gems);
        startOnTitle();
        openShop();
    }
    // The exit callback is set before any tick passes, and nothing resets wentOn, so a test that
    // opens the shop twice must check for false first.
    void openShop() {
        shop = cc::popUp<zun::UIFormLife>("life_shop");
        shop->onLifeExit([this] { wentOn = true; });
        game().until("life_shop");
    }
    void close() {
        game().tap("life_shop", "bt1");
        game().untilClosed("life_shop");
    }

    zun::UIFormLife* shop = nullptr;
    bool wentOn = false;
};

// Five lives cost nine gems. With 18 the player could pay twice, so 7 lives and 9 gems, not 12 and
// 0, show that the second tap was ignored.
TEST_F(LivesShop, SellsFiveLivesOnceHoweverOftenItIsTapped) {
    openWith(2, 18);
    EXPECT_EQ(game().text("life_shop", "tb2"), "2");
    shot("lives_video");
    game().tap("life_shop", "bt3");
    game().tap("life_shop", "bt3");
    game().untilClosed("life_shop");

    EXPECT_EQ(savedInt(kLives), 7);
    EXPECT_EQ(savedInt(kGems), 9);
    EXPECT_TRUE(wentOn);
}

// The 8 gems and the pack's 10 make 18, which leaves 9 once the lives are paid for. The extra
// second before the first check gives an automatic retry time to show itself.
TEST_F(LivesShop, SendsAPlayerWhoIsOneGemShortToTheGemShop) {
    openWith(0, 8);
    game().tap("life_shop", "bt3");
    game().until("shop");
    switchLists();
    buy(*gemPacks().at(0), Answer::Yes);
    dismissThanks();
    game().tap("shop", "bt1");
    game().untilClosed("shop");
    game().wait(kTicksPerSecond);
    EXPECT_EQ(savedInt(kLives), 0) << "the purchase is not retried";

    game().tap("life_shop", "bt3");
    game().untilClosed("life_shop");
    EXPECT_EQ(savedInt(kLives), 5);
    EXPECT_EQ(savedInt(kGems), 9);
}

TEST_F(LivesShop, ClosesWithTheGemShopWhenABundleBroughtUnlimitedLives) {
    openWith(0, 0);
    game().tap("life_shop", "bt3");
    game().until("shop");
    waitForRows();
    buy(*bundles().at(0), Answer::Yes);
    dismissThanks();
    EXPECT_FALSE(isShown("life_shop", "tb2"));

    game().tap("shop", "bt1");
    game().untilClosed("life_shop");
    EXPECT_TRUE(wentOn);
}

TEST_F(LivesShop, GivesALifeForAVideoEveryTenMinutes) {
    openWith(3, 0);
    tapAndAnswer("life_shop", "bt2", Answer::No);
    EXPECT_EQ(savedInt(kLives), 3);

    tapAndAnswer("life_shop", "bt2", Answer::Yes);
    EXPECT_EQ(savedInt(kLives), 4);
    // Nine minutes after the video bt4 stands in place of bt2; the tenth brings the offer back.
    skip(9 * kSecondsPerMinute);
    EXPECT_FALSE(isShown("life_shop", "bt2"));
    EXPECT_TRUE(isShown("life_shop", "bt4"));
    shot("lives_no_video");

    skip(kSecondsPerMinute);
    tapAndAnswer("life_shop", "bt2", Answer::Yes);
    game().untilClosed("life_shop");
    EXPECT_EQ(savedInt(kLives), 5);
    EXPECT_EQ(savedInt("UserDefault_AllRewardAdShow"), 3);
    EXPECT_THAT(game().host().requests(), Contains("event show_lifevideo").Times(1));
}

TEST_F(LivesShop, LeadsOnOnlyIfALifeWasObtained) {
    openWith(0, 0);
    close();
    EXPECT_FALSE(wentOn);

    openShop();
    tapAndAnswer("life_shop", "bt2", Answer::Yes);
    close();
    EXPECT_TRUE(wentOn);
}

TEST_F(LivesShop, OffersNoVideoThatTheHostLacks) {
    presetLives(1);
    startOnTitle();
    game().host().setHasVideos(false);
    openShop();
    EXPECT_FALSE(isShown("life_shop", "bt2"));
    EXPECT_TRUE(isShown("life_shop", "bt4"));
}

TEST_F(LivesShop, GivingUpAfterALostLevelLeadsToTheMap) {
    openWith(0, 0);
    // Set after the pop-up has opened, so it has to be read on closing.
    shop->enterType = zun::StandyByEnterType::AfterFail;
    close();
    game().until("map");
}

TEST_F(LivesShop, MayBeOpenWhenTheGameEnds) {
    openWith(0, 0);
    shop->enterType = zun::StandyByEnterType::AfterFail;
    game().tap("life_shop", "bt3");
    game().until("shop");
    restart();
    // Tearing down the open forms must not pass for a normal exit.
    EXPECT_FALSE(wentOn);
}

using FreeGoods = ShopJourney;

TEST_F(FreeGoods, AVideoFillsTheLives) {
    presetLives(1);
    startOnTitle();
    open("30life");
    shot("free_lives");
    tapAndAnswer("30life", "bt2", Answer::No);
    EXPECT_EQ(savedInt(kLives), 1);

    tapAndAnswer("30life", "bt2", Answer::Yes);
    game().untilClosed("30life");
    EXPECT_EQ(savedInt(kLives), 5);
}

TEST_F(FreeGoods, TheFreeLivesTellWhoWaitsOnlyWhenAVideoClosesThem) {
    presetLives(1);
    startOnTitle();
    for (const bool watches : {false, true}) {
        SCOPED_TRACE(watches);
        int told = 0;
        // The delegate holds a reference to this round's counter, so the form must be closed
        // before the round ends.
        cc::popUp<zun::UIFormFreeLife>("30life")->exitDelegate += [&told](cc::UIBase*) { ++told; };
        game().until("30life");
        if (watches) {
            tapAndAnswer("30life", "bt2", Answer::Yes);
        } else {
            game().tap("30life", "bt1");
        }
        game().untilClosed("30life");
        EXPECT_EQ(told, watches ? 1 : 0);
    }
}

TEST_F(FreeGoods, AVideoGivesTheGemsThatThePopUpShows) {
    startOnTitle();
    open("free_gem");
    shot("free_gems");
    tapAndAnswer("free_gem", "bt2", Answer::Yes);
    game().untilClosed("free_gem");

    // The gift varies, so the label is compared with what was saved: 2 gems must read x2.
    EXPECT_THAT(savedInt(kGems), testing::AnyOf(1, 2));
    EXPECT_EQ(game().text("tips_1", "tb3"), "x" + saved(kGems));
    EXPECT_EQ(savedInt("UserDefault_ShopCount"), 1);
}

using ShopDialogs = ShopJourney;

TEST_F(ShopDialogs, TheBackKeyClosesASeasonalPackButNeverLosesAReward) {
    startOnMap();
    open("seasonal");
    game().back();
    game().untilClosed("seasonal");

    open("tips_1");
    game().back();
    // Gives the form time to close, had the key been obeyed.
    game().wait(kTicksPerSecond);
    EXPECT_TRUE(game().isOpen("tips_1"));
}

}  // namespace
