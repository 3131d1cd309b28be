/*
 * Checks how rewards reach the player: the pop-up that hands them out, the icons that fly to the
 * title bar, and the widgets and bag that show what the player owns. The fixture puts widgets
 * straight on a layer of the screen, without their usual form, and then finds their controls with
 * copiesOf. Durations are counted in game ticks and compared with a little slack.
 */
#include "common/Time.h"
#include "common/tables/RDItemData.h"
#include "forms/rewards/UIFormItemTip.h"
#include "journeys/ShopJourney.h"
#include "widgets/EnergyButton.h"
#include "widgets/GoldButtonGroup.h"
#include "widgets/RewardItem.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;
using zun::Goods;
using zun::UIFormItemTip;

// Leaves room for the few ticks that tapping and waiting add to a measured time.
constexpr double kSlackSeconds = 0.07;

class Rewards : public ShopJourney {
protected:
    // Counts the game's ticks and not real time, so a slow machine measures the same durations.
    double now() { return static_cast<double>(game().ticks()) / kTicksPerSecond; }

    /// Returns the time of the tap.
    double collect() {
        game().tap("tips_1", "bt2");
        return now();
    }
    void showList(const std::vector<Goods>& goods) {
        std::vector<zun::SignReward> rewards;
        for (const auto& [id, count] : goods)
            rewards.push_back({zun::runData<zun::RDItemData>().getItemById(id), count});
        cc::popUp<UIFormItemTip>("tips_1")->initWithItemEx(rewards, zun::TipFlag::SignIn);
        game().until("tips_1");
    }
    // Returns the widget it was given, so that creating, placing and using it can be one
    // expression.
    template <class Widget>
    static Widget* onScreen(Widget* widget, engine::Vec2 position = {0, 0}) {
        widget->setPosition(position);
        cc::UIManager::instance().getFourthLayer()->addChild(widget);
        return widget;
    }
};

// The call is due half a second before the pop-up closes: for gems, 2.8 - 0.5 = 2.3 seconds after
// the tap. An item the tables do not know still closes after one second.
TEST_F(Rewards, ThePopUpCallsBackOnceHalfASecondBeforeItsFlightEnds) {
    const struct {
        Goods reward;
        double flightSeconds;
    } cases[] = {
        {{ItemType::Gems, 25}, 2.8}, {{ItemType::Coins, 3}, 2.1}, {{ItemType::Mallet, 3}, 1}, {{ItemType{99}, 1}, 1}};
    startOnTitle();
    for (const auto& [reward, flightSeconds] : cases) {
        const std::string name = "reward_" + std::to_string(static_cast<int>(reward.id));
        SCOPED_TRACE(name);
        std::vector<double> calls;
        UIFormItemTip::show(reward, [&] { calls.push_back(now()); });
        game().until("tips_1");
        EXPECT_EQ(game().text("tips_1", "tb3"), "x" + std::to_string(reward.count));
        shot(name);

        const double tapped = collect();
        // A second tap during the flight must neither call back again nor start the flight anew,
        // so one call is expected, timed from the first tap.
        collect();
        game().untilClosed("tips_1");
        EXPECT_THAT(calls, ElementsAre(testing::DoubleNear(tapped + flightSeconds - 0.5, kSlackSeconds)));
        EXPECT_NEAR(now() - tapped, flightSeconds, kSlackSeconds);
    }
}

TEST_F(Rewards, ThePopUpWaitsForTheLongerOfTwoFlights) {
    startOnTitle();
    showList({{ItemType::Coins, 400}, {ItemType::UnlimitedLives, 30}});
    EXPECT_EQ(game().text("tips_1", "tb9"), "x400");
    EXPECT_EQ(game().text("tips_1", "tb11"), "30 min");
    shot("reward_double");

    const double tapped = collect();
    game().wait(50);
    shot("reward_flying");
    game().untilClosed("tips_1");
    // Coins alone take 2.1 seconds, as the test above shows, so it is the unlimited lives that
    // keep the pop-up open until 2.8.
    EXPECT_NEAR(now() - tapped, 2.8, kSlackSeconds);
}

TEST_F(Rewards, CollectClosesThePopUpHoweverManyRewardsThereAre) {
    startOnTitle();
    // An empty list and one of three go beyond the one or two rewards that the pop-up shows in the
    // other tests.
    for (const std::size_t count : {0u, 1u, 3u}) {
        showList(std::vector(count, Goods{ItemType::Swap, 1}));
        collect();
        game().untilClosed("tips_1");
    }
}

// The number passed on landing is a running count kept across the rewards, not an amount. The gems
// of 0 count as the first landing but grant nothing, so there are four landings and three grants.
// The coins set out first and land last.
TEST_F(Rewards, TheTitleBarCountsEveryRewardThatLandsEvenAnEmptyOne) {
    startOnTitle();
    auto* title = onScreen(PluginTitle::create());
    std::vector<std::pair<ItemType, int>> landings;
    std::vector<ItemType> grants;
    const double start = now();
    float x = 0;
    for (const Goods goods :
         {Goods{ItemType::Coins, 250}, {ItemType::Gems, 0}, {ItemType::Pinwheel, 1}, {ItemType::Gems, 40}}) {
        // The goods are copied because the loop's variable is gone when the flight ends; the lists
        // outlive the flights and are captured by reference.
        const auto grant = [&grants, goods] {
            grants.push_back(goods.id);
            user().addItem(goods.id, goods.count);
        };
        onScreen(RewardItem::create(goods), {x += 140, 600})->fly(title, grant, [&landings, goods](int count) {
            landings.emplace_back(goods.id, count);
        });
    }
    game().wait(50);
    shot("title_bar");
    game().until([&] { return landings.size() == 4; }, "the rewards to land");

    EXPECT_NEAR(now() - start, 2.5, kSlackSeconds);
    EXPECT_THAT(grants, testing::UnorderedElementsAre(ItemType::Coins, ItemType::Pinwheel, ItemType::Gems));
    EXPECT_THAT(landings, ElementsAre(std::pair(ItemType::Gems, 1), std::pair(ItemType::Pinwheel, 2),
                                      std::pair(ItemType::Gems, 3), std::pair(ItemType::Coins, 4)));
    cc::UIBase& balances = *copiesOf("top_icon", "or12").at(0);
    EXPECT_EQ(textOf(balances, "tb5"), "40");
    // The player starts with 1000 coins, and the 250 that flew in are added.
    EXPECT_EQ(textOf(balances, "tb6"), "1250");
}

TEST_F(Rewards, AnIconShowsUnlimitedLivesInMinutesAndNothingOfAnUnknownItem) {
    startOnTitle();
    std::vector<std::string> amounts;
    for (const Goods goods : {Goods{ItemType::Coins, 250}, {ItemType::UnlimitedLives, 30}, {ItemType{99}, 2}}) {
        onScreen(RewardItem::create(goods));
    }
    for (cc::UIBase* icon : copiesOf("reward_icon", "or14")) amounts.push_back(textOf(*icon, "tb12"));
    // The icons come in the order they were added. An unknown item still gets its icon, but its
    // amount stays empty.
    EXPECT_THAT(amounts, ElementsAre("250", "30 min", ""));
}

using Widgets = Rewards;

TEST_F(Widgets, TheLivesWidgetFollowsTheClockAndOpensTheShopOnlyWhileALifeIsMissing) {
    // Must come before the start, so that the game finds four lives and the time of their last
    // change in its save.
    presetLives(4);
    startOnTitle();
    onScreen(EnergyButton::create(), {360, 1100});
    cc::UIBase& widget = *copiesOf("map", "or19").at(0);
    EXPECT_EQ(textOf(widget, "tb2"), "4");
    EXPECT_THAT(textOf(widget, "tb5"), testing::StartsWith("29:"));
    tapCopy(widget);
    game().until("life_shop");
    game().tap("life_shop", "bt1");
    game().untilClosed("life_shop");

    // One life takes thirty minutes to return, so the fifth is back and the countdown gives way to
    // "Full".
    skip(30 * kSecondsPerMinute);
    EXPECT_EQ(textOf(widget, "tb2"), "5");
    EXPECT_EQ(textOf(widget, "tb5"), "Full");
    tapCopy(widget);
    EXPECT_FALSE(game().isOpen("life_shop"));

    user().addUnlimitedEnergyTime(150);
    skip(1);
    // 150 minutes are two and a half hours, and the label rounds up to whole hours.
    EXPECT_EQ(textOf(widget, "tb5"), "3 h");
    EXPECT_TRUE(widget.find("or21")->isShown());
    EXPECT_FALSE(widget.find("tb2")->isShown());
    // The symbol for unlimited lives and the number take turns: when the time is up, the number
    // returns.
    skip(150 * kSecondsPerMinute);
    EXPECT_FALSE(widget.find("or21")->isShown());
    EXPECT_TRUE(widget.find("tb2")->isShown());
}

TEST_F(Widgets, TheCurrencyWidgetPreviewsOnlyAPriceThatCanBePaid) {
    startOnTitle();
    auto* currency = onScreen(GoldButtonGroup::create(), {360, 1100});
    cc::UIBase& widget = *copiesOf("map", "or20").at(0);
    // From 1000 coins a price of 300 previews 700. The price of 1200 cannot be paid, so the
    // preview stays at 700 and does not drop below zero.
    currency->showStandbyTempCoin(-300);
    currency->showStandbyTempCoin(-1200);
    EXPECT_EQ(textOf(widget, "tb4"), "700");
    // The preview spent nothing, so the refresh shows the real balance again.
    currency->refreshCoin();
    EXPECT_EQ(textOf(widget, "tb4"), "1000");

    tapCopy(widget);
    game().until("shop");
}

using Bag = ShopJourney;

TEST_F(Bag, ListsBoostersByIdAndTellsWhatOneDoesForAMoment) {
    startOnTitle();
    user().clearUserProps();
    user().addItems(
        {{ItemType::BurrBomb, 2}, {ItemType::RainbowWand, 11}, {ItemType::Swap, 1}, {ItemType::StartMoves, 3}});
    open("bag");
    // The bag draws fifteen cells, however few of them are filled.
    EXPECT_THAT(copiesOf("bag_list", "or1"), SizeIs(15));
    const auto filled = copiesOf("bag_list", "or2");
    std::vector<std::string> counts;
    for (cc::UIBase* cell : filled) counts.push_back(textOf(*cell, "tb3"));
    // Not the order in which the boosters were added: the bombs came first and are listed last.
    ASSERT_THAT(counts, ElementsAre("11", "1", "3", "2"));

    const auto tips = [] { return copiesOf("bag_list_2", "or1"); };
    tapCopy(*filled[3]);
    // The tip is still there after 110 ticks and gone 40 ticks later, with nothing tapped in
    // between.
    game().wait(110);
    ASSERT_THAT(tips(), SizeIs(1));
    EXPECT_EQ(textOf(*tips()[0], "tb1"), zun::runData<zun::RDItemData>().getItemById(ItemType::BurrBomb)->description);
    shot("bag");
    game().wait(40);
    EXPECT_THAT(tips(), SizeIs(0));

    // A drag that starts on a filled cell scrolls the list and must not count as a tap on it.
    const engine::Vec2 icon = filled[3]->convertToWorldSpace({0, 0});
    game().drag(icon, icon + engine::Vec2{0, 150});
    EXPECT_THAT(tips(), SizeIs(0));
}

}  // namespace
