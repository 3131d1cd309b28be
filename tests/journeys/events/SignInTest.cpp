/*
 * Plays the seven-day sign-in calendar and the video offer that doubles a day's reward. Days pass
 * by shifting the engine's clock and starting on the title again, which also shows what was really
 * saved. A claim goes from the day's button through the reward pop-up tips_1, while the doubling
 * form is opened directly with the rewards of a day. Coins start at 1000, and the expected sums
 * build on that.
 */
#include "common/Time.h"
#include "forms/events/UIFormAdDouble.h"
#include "host/KivoSDK.h"
#include "journeys/ShopJourney.h"

namespace {

using Answer = DesktopHost::Answer;
using testing::Contains;
using testing::ElementsAre;

class SignIn : public ShopJourney {
protected:
    static constexpr auto kDay = "UserDefault_Signlv";
    static constexpr auto kNextDate = "UserDefault_NextSignIndate";

    static bool isDue() { return user().extendRef().isCanGetDailySignInGift; }
    static std::string named(const char* prefix, int number) { return prefix + std::to_string(number); }

    // Zero days is useful too: it starts again on the same day, so the test sees the stored state
    // without a new gift falling due.
    void comeBackAfter(int days) {
        engine::Clock::instance().shift(days * kSecondsPerDay);
        startOnTitle();
    }
    void collect() {
        game().until("tips_1");
        game().tap("tips_1", "bt2");
        game().untilClosed("tips_1");
    }
    // The button is tapped twice on purpose, so every claim also checks that a day pays once.
    void claim(int day) {
        game().tap("sign_in", named("bt", day));
        game().tap("sign_in", named("bt", day));
        collect();
    }
    void offerToDouble(int day) {
        // The table counts days from 0, so day 1 is looked up as 0.
        const auto rewards = zun::runData<zun::RD7sign>().getRewardItemByday(day - 1);
        cc::popUp<zun::UIFormAdDouble>("ad_double")->setSignReward(rewards);
        game().until("ad_double");
    }
};

TEST_F(SignIn, SevenDaysEachPayOnceAndTheEighthStartsAgain) {
    startOnTitle();
    const int mallets = user().getUserPropNumber(ItemType::Mallet);
    const struct {
        int coins, gems;
    } totals[] = {{1200, 0}, {1200, 0}, {1200, 5}, {1200, 5}, {1600, 5}, {1600, 5}, {1600, 20}};

    int day = 0;
    for (const auto& [coins, gems] : totals) {
        SCOPED_TRACE(++day);
        ASSERT_TRUE(isDue());
        open("sign_in");
        for (int card = 1; card <= 7; ++card) {
            // The marks take every second name, or4 for card 1 to or16 for card 7, while the
            // highlights run from or18 to or24.
            EXPECT_EQ(isShown("sign_in", named("or", 2 * card + 2)), card < day) << "the mark of " << card;
            EXPECT_EQ(isShown("sign_in", named("or", card + 17)), card == day) << "the highlight of " << card;
            EXPECT_EQ(isShown("sign_in", named("bt", card)), card == day) << "the button of " << card;
        }
        claim(day);
        EXPECT_THAT(game().forms(), ElementsAre("cover"));

        comeBackAfter(0);
        EXPECT_FALSE(isDue());
        // After day 7 this is 8, a day with no card; it goes back to 1 only when the next date
        // comes.
        EXPECT_EQ(savedInt(kDay), day + 1);
        EXPECT_EQ(savedInt(kCoins), coins);
        EXPECT_EQ(savedInt(kGems), gems);
        comeBackAfter(1);
    }
    EXPECT_EQ(user().getUserPropNumber(ItemType::Mallet), mallets + 1);
    EXPECT_EQ(savedInt(kDay), 1);
    EXPECT_TRUE(isDue());
}

TEST_F(SignIn, NothingIsSavedUntilTheStampHasLanded) {
    startOnTitle();
    user().setDailySignInLv(5);
    open("sign_in");
    game().wait(kTicksPerSecond * 5 / 2);
    shot("sign_in");
    game().tap("sign_in", "bt5");
    game().wait(kTicksPerSecond / 2);
    shot("sign_in_stamp");
    // Closes the calendar while the stamp is still on its way, which must leave day 5 unclaimed.
    game().tap("sign_in", "bt9");
    game().wait(2 * kTicksPerSecond);
    EXPECT_THAT(game().forms(), ElementsAre("cover"));
    EXPECT_EQ(savedInt(kDay), 5);
    EXPECT_EQ(savedInt(kCoins), 1000);

    open("sign_in");
    claim(5);
    EXPECT_EQ(savedInt(kCoins), 1400);
    EXPECT_EQ(saved(kNextDate), "739413D_DailySignIn");
}

TEST_F(SignIn, ADayOutsideTheWeekHasNothingToClaim) {
    startOnTitle();
    for (const int day : {-3, 0, 8, 9, 2'000'000'000}) {
        SCOPED_TRACE(day);
        user().setDailySignInLv(day);
        open("sign_in");
        game().wait(3 * kTicksPerSecond);
        // Only days past the week show this element; zero and negative days show neither it nor a
        // button.
        EXPECT_EQ(isShown("sign_in", "or25"), day > 7);
        if (day == 8) shot("sign_in_week");
        for (int card = 1; card <= 7; ++card) EXPECT_FALSE(isShown("sign_in", named("bt", card)));
        game().tap("sign_in", "bt9");
        game().untilClosed("sign_in");
    }
}

TEST_F(SignIn, AWatchedVideoDoublesTheDayOnce) {
    startOnTitle();
    open("sign_in");
    claim(1);
    offerToDouble(1);
    shot("ad_double");
    // A refused video pays nothing but leaves the offer open, so it can be tapped again.
    tapAndAnswer("ad_double", "bt2", Answer::No);
    EXPECT_EQ(savedInt(kCoins), 1200);

    tapAndAnswer("ad_double", "bt2", Answer::Yes);
    KivoSDK::reportRewardAd(true, VideoType::DoubleSignIn);
    collect();
    EXPECT_THAT(game().forms(), ElementsAre("cover"));
    // The claim and the doubling add 200 each to 1000. The video reported once more by hand must
    // not make it 1600.
    EXPECT_EQ(savedInt(kCoins), 1400);
    EXPECT_THAT(game().host().requests(), Contains("video 1").Times(2));
    // The refused video counts as shown as well.
    EXPECT_EQ(savedInt("UserDefault_AllRewardAdShow"), 2);
}

TEST_F(SignIn, AWatchedVideoDoublesTheDayEvenWithoutTheRewardPopUp) {
    constexpr int kFirstDayCoins = 200;
    // Without its layout tips_1 cannot open, so the doubled reward has to be paid without the
    // pop-up that normally delivers it.
    useContent({.without = {"layouts/shops/tips_1.yaml"}}, {"tips_1"});
    startOnTitle();
    const int coins = savedInt(kCoins);
    offerToDouble(1);
    tapAndAnswer("ad_double", "bt2", Answer::Yes);
    KivoSDK::reportRewardAd(true, VideoType::DoubleSignIn);
    game().untilClosed("ad_double");
    EXPECT_EQ(savedInt(kCoins), coins + kFirstDayCoins);
    EXPECT_THAT(problems(), ElementsAre(testing::HasSubstr("tips_1")));
}

TEST_F(SignIn, TheBackKeyDeclinesTheDoublingButNeverTheGift) {
    preset("UserDefault_isFirstMapTeachingComplete", 1);
    preset("UserDefault_TopLevelId", 7);
    startOnMap();
    open("sign_in");
    offerToDouble(1);
    // The first press closes the offer; the second must leave the calendar open.
    for (int press = 0; press < 2; ++press) {
        game().back();
        game().wait(kTicksPerSecond);
        EXPECT_THAT(game().forms(), ElementsAre("map", "sign_in"));
    }
    // The offer is gone, so a video reported now has nothing to double.
    KivoSDK::reportRewardAd(true, VideoType::DoubleSignIn);
    game().wait(5);
    EXPECT_EQ(savedInt(kCoins), 1000);
}

}  // namespace
