/*
 * Plays the dialogs that sell things for money, from the tap on the buy button to the saved
 * balance. A test picks the host's answer before it taps; Answer::Silence leaves the purchase
 * open, and KivoSDK::reportPayment then plays a store that answers later. Time moves in two ways:
 * skip shifts the clock and lets the game tick, while a bare shift followed by a restart makes an
 * offer end while the game is not running. The managers are singletons that the fixtures set up
 * after the start, and the balances are read from the saved values.
 */
#include <fmt/core.h>

#include "common/LevelCatalogue.h"
#include "engine/io/SavedValues.h"
#include "forms/offers/UIFormBank.h"
#include "host/KivoSDK.h"
#include "journeys/ShopJourney.h"
#include "player/offers/ExtraManager.h"
#include "player/offers/FirstValueGiftManager.h"
#include "support/component/AlteredContent.h"
#include "support/server/GameServer.h"

namespace {

using Answer = DesktopHost::Answer;
using testing::Contains;
using testing::ElementsAre;

// Begins on the title with the bank unlocked, which starts a window of five days. Tests that need
// a shorter one move its end with setLimitTimmer.
class PiggyBank : public ShopJourney {
protected:
    static BankManager& bank() { return BankManager::instance(); }

    void SetUp() override {
        startOnTitle();
        bank().unlock();
    }
    // The count is set before the form opens and replaces what an earlier round left, so loops can
    // call this again and again.
    void openWith(int gems) {
        bank().setPigGlodNum(gems);
        open("bank");
    }
};

// 35 and 36 lie on the two sides of the limit, and 60 is a full bank. At 35 the form shows "35/60"
// in tb5 with bt3 below it; at 36 it shows "36/60" in tb6 with bt4 in place of bt3. A full bank
// changes only the advice.
TEST_F(PiggyBank, IsForSaleFromThirtySixGems) {
    const struct {
        int gems;
        const char* advice;
        const char* amountLabel;
        bool forSale;
    } cases[] = {
        {0, "tb3", "tb5", false}, {35, "tb3", "tb5", false}, {36, "tb4", "tb6", true}, {60, "tb9", "tb6", true}};
    for (const auto& [gems, advice, amountLabel, forSale] : cases) {
        SCOPED_TRACE(gems);
        openWith(gems);
        EXPECT_TRUE(isShown("bank", advice));
        EXPECT_EQ(game().text("bank", amountLabel), std::to_string(gems) + "/60");
        EXPECT_EQ(isShown("bank", "bt4"), forSale);
        EXPECT_EQ(isShown("bank", "bt3"), !forSale);
        shot("bank_" + std::to_string(gems));
        game().tap("bank", "bt1");
        // The next round opens the same form by name, so the old one must be gone first.
        game().untilClosed("bank");
    }
}

TEST_F(PiggyBank, BreaksWhenBoughtAndComesBackEmptyAfterTenDays) {
    openWith(60);
    // A refused purchase leaves the form open and the bank whole, so the same button can be tapped
    // again.
    tapAndAnswer("bank", "bt4", Answer::No);
    EXPECT_EQ(savedInt(kGems), 0);

    tapAndAnswer("bank", "bt4", Answer::Yes);
    EXPECT_EQ(savedInt(kGems), 60);
    game().tap("bank", "bt4");
    // With the five ticks that tapAndAnswer waited, about one second has passed since the
    // purchase. The form is still there because the pig is still breaking.
    game().wait(kTicksPerSecond - 5);
    EXPECT_THAT(game().forms(), ElementsAre("cover", "bank")) << "the thanks wait for the pig";
    // One request belongs to the refused purchase and one to the paid one. The third tap must not
    // add another.
    EXPECT_THAT(game().host().requests(), Contains("pay 8").Times(2)) << "a breaking bank takes no tap";
    shot("bank_breaking");
    dismissThanks();
    EXPECT_THAT(game().forms(), ElementsAre("cover"));

    // Long enough for the bank to come back. The new window shows its whole five days, and the
    // count starts again from 0.
    skip(10 * kSecondsPerDay);
    open("bank");
    EXPECT_EQ(game().text("bank", "tb5"), "0/60");
    EXPECT_EQ(game().text("bank", "tb1"), "5 days");
}

// Renames the animation that the breaking needs, so it cannot be played. The thanks, the gems and
// the closing of the form must not hang on its end.
TEST_F(PiggyBank, ThanksForTheGemsEvenIfItCannotBreak) {
    const std::string piggy = "skeletons/shops/piggy.yaml";
    const std::string source =
        support::AlteredContent::edited(support::AlteredContent::source(piggy), "dead_02:", "shatter:");
    useContent({.with = {{piggy, source}}}, {"bank/dead_02"});
    // SetUp has already started the game with the shipped content, so it starts again here to take
    // up the altered one, and the bank is unlocked anew.
    startOnTitle();
    bank().unlock();

    openWith(60);
    tapAndAnswer("bank", "bt4", Answer::Yes);
    dismissThanks();
    EXPECT_THAT(game().forms(), ElementsAre("cover"));
    EXPECT_EQ(savedInt(kGems), 60);
    EXPECT_THAT(problems(), ElementsAre(testing::HasSubstr("bank/dead_02")));
}

// The form closes by itself when the window ends, with the purchase still open. The 40 gems in the
// bank at the time of the tap must be paid all the same.
TEST_F(PiggyBank, StillPaysOutIfItsTimeRunsOutWhileTheStoreIsAsked) {
    openWith(40);
    tapAndAnswer("bank", "bt4", Answer::Silence);
    skip(BankManager::kWindowSeconds);
    game().untilClosed("bank");
    KivoSDK::reportPayment(PayType::PiggyBank, PayStatus::Paid);
    game().wait(1);
    EXPECT_EQ(savedInt(kGems), 40);
}

/// A phone's store hands a purchase that it did not finish to the game at its next start.
TEST_F(PiggyBank, PaysWhatItHeldWhenTheStoreAnswersOnlyAfterARestartAndItsTimeIsUp) {
    // Two minutes are less than the ten that pass before the restart, so the window ends while the
    // game is not running.
    constexpr int kWindowLeft = 120;
    bank().setLimitTimmer(unixNow() + kWindowLeft);
    openWith(40);
    tapAndAnswer("bank", "bt4", Answer::Silence);

    // Started again ten minutes later, with no tick between.
    engine::Clock::instance().shift(10 * kSecondsPerMinute);
    restart();
    game().wait(kTicksPerSecond);
    // Checks the premise: with the window still open, the payment below would take the ordinary
    // way and prove nothing about a held purchase.
    ASSERT_FALSE(bank().isOpen());
    KivoSDK::reportPayment(PayType::PiggyBank, PayStatus::Paid);
    game().wait(1);
    EXPECT_EQ(savedInt(kGems), 40);
    EXPECT_FLOAT_EQ(user().statRef().payCash, 2.99f);

    // Starting again reads the save once more. A purchase that was still held and paid a second
    // time would bring the balance to 80.
    restart();
    EXPECT_EQ(savedInt(kGems), 40) << "paid once";
}

/// A purchase that waits on the buyer, as a slow card or a parent's approval, may first be reported as not done.
TEST_F(PiggyBank, PaysWhatItHeldWhenAPurchaseReportedFailedOrCancelledIsPaidAfterItsTime) {
    constexpr int kWindowLeft = 120;
    constexpr int kHeld = 40;
    constexpr float kPrice = 2.99f;
    // Crosses both first answers with both ways for the window to end: while the game runs, or
    // between two starts.
    const struct {
        PayStatus first;
        bool restarted;
    } cases[] = {{PayStatus::Failed, false},
                 {PayStatus::Cancelled, false},
                 {PayStatus::Failed, true},
                 {PayStatus::Cancelled, true}};
    // The balance and the money spent run on from case to case, so the expected sums grow with
    // this count: after the third case they are 120 gems and 8.97.
    int purchases = 0;
    for (const auto& [first, restarted] : cases) {
        SCOPED_TRACE(fmt::format("{} first, restarted: {}", static_cast<int>(first), restarted));
        // The round before ended with the bank closed, so each one needs a new window.
        bank().unlock();
        bank().setLimitTimmer(unixNow() + kWindowLeft);
        openWith(kHeld);
        tapAndAnswer("bank", "bt4", Answer::Silence);
        KivoSDK::reportPayment(PayType::PiggyBank, first);
        game().wait(1);
        if (restarted) {
            engine::Clock::instance().shift(10 * kSecondsPerMinute);
            restart();
            game().wait(kTicksPerSecond);
        } else {
            // Here the game ticks after the clock has moved, so the open form sees its time run
            // out and closes by itself.
            skip(10 * kSecondsPerMinute);
            game().untilClosed("bank");
        }
        ASSERT_FALSE(bank().isOpen());

        // A store that changes its mind.
        KivoSDK::reportPayment(PayType::PiggyBank, PayStatus::Paid);
        // Also lets the bank's news reach its listeners, before the next bank is opened.
        game().wait(2);
        ++purchases;
        EXPECT_EQ(savedInt(kGems), purchases * kHeld);
        EXPECT_FLOAT_EQ(user().statRef().payCash, purchases * kPrice);
    }
}

/// The store names only the product, so a "paid" pays the newest purchase that is held: the likeliest one that it
/// answers is the last one the player tapped. The ended window's purchase is paid by the "paid" that comes after.
TEST_F(PiggyBank, APurchaseOfAnEndedWindowThatIsPaidLateIsThankedAndTheNextWindowBreaksForItsOwn) {
    // The two amounts differ so that the balance tells which purchase was paid: 50 after the first
    // "paid", 90 after the second.
    constexpr int kFirstHeld = 40;
    constexpr int kNextHeld = 50;
    openWith(kFirstHeld);
    tapAndAnswer("bank", "bt4", Answer::Silence);
    KivoSDK::reportPayment(PayType::PiggyBank, PayStatus::Failed);
    skip(BankManager::kWindowSeconds);
    game().untilClosed("bank");
    // The bank stays away for a while after its window ends. The assertion below makes sure that
    // the next window has begun before the test goes on.
    skip(5 * kSecondsPerDay);
    ASSERT_TRUE(bank().isOpen());

    openWith(kNextHeld);
    tapAndAnswer("bank", "bt4", Answer::Yes);
    dismissThanks();
    // Exactly 50: the purchase held from the ended window has neither been paid along with this
    // one nor been taken in its place.
    EXPECT_EQ(savedInt(kGems), kNextHeld);
    EXPECT_THAT(game().forms(), ElementsAre("cover")) << "the next window broke for the purchase on show";
    EXPECT_FALSE(bank().isOpen());

    // No bank is on show now, yet the older purchase still gets its gems and its own thanks. It
    // must not open the bank again either.
    KivoSDK::reportPayment(PayType::PiggyBank, PayStatus::Paid);
    dismissThanks();
    EXPECT_THAT(game().forms(), ElementsAre("cover"));
    EXPECT_EQ(savedInt(kGems), kFirstHeld + kNextHeld);
    EXPECT_FLOAT_EQ(user().statRef().payCash, 2 * 2.99f);
    EXPECT_FALSE(bank().isOpen());
}

// Of five days, three are skipped and "2 days" are left; two more end the window. Closing also
// empties the saved count, so the 40 gems that were not bought are gone.
TEST_F(PiggyBank, CountsDownAndClosesWhenItsTimeIsUp) {
    openWith(40);
    skip(3 * kSecondsPerDay);
    EXPECT_EQ(game().text("bank", "tb1"), "2 days");
    skip(2 * kSecondsPerDay);
    game().untilClosed("bank");
    EXPECT_EQ(savedInt("NowBankGlodNum"), 0);

    // Over the title the notice of the expired bank has to be opened by hand. On the map it comes
    // by itself, as the test that starts there shows.
    open("bank_02");
    shot("bank_expired");
    game().tap("bank_02", "bt1");
    game().untilClosed("bank_02");
}

TEST_F(PiggyBank, LeadsOnToTheTopLevelUnlessTheMapOpenedIt) {
    // The false case goes first, because the true one leaves "standby" open and nothing here
    // closes it.
    for (const bool leadsOn : {false, true}) {
        openWith(12);
        cc::UIManager::instance().getPopUpForm<zun::UIFormBank>("bank")->opensLevelStartOnClose = leadsOn;
        game().tap("bank", "bt3");
        game().untilClosed("bank");
        EXPECT_EQ(game().isOpen("standby"), leadsOn);
    }
}

TEST_F(PiggyBank, LeadsOnToTheLastLevelWhenTheSaveComesFromAGameWithMore) {
    // The save may name a level beyond the last one. With 200 levels, a saved 300 must lead to
    // "Level 200".
    user().setTopLevelId(LevelCatalogue::instance().levelCount() + 100);
    openWith(12);
    game().tap("bank", "bt3");
    game().until("standby");
    EXPECT_EQ(game().text("standby", "tb1"), fmt::format("Level {}", LevelCatalogue::instance().levelCount()));
}

TEST_F(PiggyBank, FliesToTheMapTheFirstTimeAndOpensFromThereUntilItExpires) {
    // Puts the player far enough for the bank to be introduced, with the map's teaching done and
    // no daily gift to take, so that the introduction is the dialog that comes.
    user().setTopLevelId(21);
    user().setIsFirstMapTeachingComplete(true);
    user().setIsCanGetDailyGift(false);
    game().goToMap();
    game().until([&] { return game().isOpen("tips_1"); }, "the bank's introduction");
    // Measures in ticks how long the introduction stays. It offers no button to tap and must end
    // by itself after about 4.4 seconds, give or take six ticks.
    const int start = game().ticks();
    game().wait(2 * kTicksPerSecond);
    EXPECT_FALSE(isShown("tips_1", "bt2"));
    shot("bank_introduced");
    game().untilClosed("tips_1");
    EXPECT_NEAR(game().ticks() - start, 4.4 * kTicksPerSecond, 6);

    game().until("bank");
    game().tap("bank", "bt3");
    game().untilClosed("bank");
    game().wait(kTicksPerSecond);
    ASSERT_THAT(game().forms(), ElementsAre("map"));
    ASSERT_THAT(copiesOf("iconlist", "bt3"), testing::SizeIs(1));
    shot("bank_on_map");
    // The icon is a copy of a layout's control and no element of a form, so it is touched at its
    // place on the screen instead of being tapped by name.
    tapCopy(*copiesOf("iconlist", "bt3").front());
    game().until("bank");

    // Part of the window has already passed, so a whole one more surely reaches beyond its end.
    skip(BankManager::kWindowSeconds);
    game().untilClosed("bank");
    EXPECT_THAT(game().forms(), ElementsAre("map", "bank_02"));
}

class FirstValuePack : public ShopJourney {
protected:
    void SetUp() override {
        startOnTitle();
        // The offer has to run before its dialog is opened, since the dialog shows the time that
        // is left.
        FirstValueGiftManager::instance().offerOnce();
        open("first_gift");
    }
};

TEST_F(FirstValuePack, GivesWhatItPicturesAndIsThenGone) {
    shot("first_gift");
    // The player may own some already, so the test compares with this count instead of a fixed
    // number.
    const int mallets = user().getUserPropNumber(ItemType::Mallet);
    tapAndAnswer("first_gift", "bt2", Answer::Yes);
    dismissThanks();

    EXPECT_THAT(game().forms(), ElementsAre("cover"));
    // Starts again before the checks, so that they see what was saved and not what the running
    // game still remembers.
    restart();
    EXPECT_EQ(savedInt(kGems), 9);
    EXPECT_EQ(user().getUserPropNumber(ItemType::Mallet), mallets + 1);
    EXPECT_FALSE(FirstValueGiftManager::instance().isOpen());
}

TEST_F(FirstValuePack, CountsDownAndClosesUnbought) {
    tapAndAnswer("first_gift", "bt2", Answer::No);
    // A little over two days, whatever part of a second the offer began in.
    skip(2 * kSecondsPerDay + 2);
    // Of three days, 259,200 seconds, at least 172,802 have gone. At most 86,398 are left, which
    // is 23:59:58, so the hours and minutes are certain while the seconds may differ.
    EXPECT_THAT(game().text("first_gift", "tb2"), testing::StartsWith("23:59:"));
    skip(kSecondsPerDay);
    game().untilClosed("first_gift");
    EXPECT_EQ(savedInt(kGems), 0);
}

using SeasonalPack = ShopJourney;

TEST_F(SeasonalPack, IsBoughtUnderItsDownloadedPicture) {
    support::GameServer server;
    // The address must be set before the start, which is when the game takes its options.
    options().game.server = server.url();
    startOnTitle();
    const auto& packs = ExtraManager::instance();
    // The list and the picture arrive separately. A pack on sale without its picture cannot be
    // bought, so the test waits for both.
    game().until([&] { return packs.firstOnSale() && ExtraManager::pictureOf(*packs.firstOnSale()); }, "the picture");

    open("seasonal");
    // Longer than the roughly three seconds after which a dialog without its picture has closed,
    // so a purchase after this wait shows that the picture was found.
    game().wait(4 * kTicksPerSecond);
    shot("seasonal");
    tapAndAnswer("seasonal", "bt1", Answer::Yes);
    dismissThanks();

    EXPECT_THAT(game().forms(), ElementsAre("cover"));
    EXPECT_THAT(game().host().requests(), Contains("pay 201"));
    EXPECT_GT(savedInt(kGems), 0);
    // The pack that was bought leaves the sale, and the list offers no other.
    EXPECT_EQ(packs.firstOnSale(), nullptr);
}

/// A phone's store may answer only at a later start, when the season is over: then the list that comes names the pack
/// no more, or no list comes at all.
class SeasonalPackPaidAfterItsSeason : public ShopJourney, public testing::WithParamInterface<bool> {
protected:
    // The same number that the host sees in "pay 201" when this pack is bought.
    static constexpr auto kHarvest = static_cast<PayType>(201);
    static constexpr int kHarvestGems = 60;

    static bool listComes() { return GetParam(); }
    static const ExtraManager::PayInfo* onSale() { return ExtraManager::instance().firstOnSale(); }
    static std::string saved(const char* key) { return engine::SavedValues::instance().getString(key); }
};

TEST_P(SeasonalPackPaidAfterItsSeason, PaysTheGoodsItWasTappedForOnce) {
    support::GameServer server;
    options().game.server = server.url();
    startOnTitle();
    game().until([] { return onSale() && ExtraManager::pictureOf(*onSale()); }, "the picture");
    const int mallets = user().getUserPropNumber(ItemType::Mallet);
    open("seasonal");
    tapAndAnswer("seasonal", "bt1", Answer::Silence);

    // From here on the server's list names the winter pack alone. It is replaced before the
    // restart, so the new start cannot fetch the old one.
    server.data().write("packs.json", R"({"winter": {"cgid": "202", "atitle": "Winter", "imgurl": "",
        "goods": [{"goods_id": "0", "goods_num": "5"}]}})");
    // Without an address the restarted game has no server to ask, so the goods can come only from
    // what was kept at the tap.
    if (!listComes()) options().game.server.clear();
    engine::Clock::instance().shift(10 * kSecondsPerDay);
    restart();
    if (listComes()) {
        // Being on sale is not enough: the pack must be another than 201, or the payment could
        // still be matched with the old list.
        game().until([] { return onSale() && onSale()->id != kHarvest; }, "the winter's list");
    } else {
        game().wait(kTicksPerSecond);
    }
    KivoSDK::reportPayment(kHarvest, PayStatus::Paid);
    game().wait(1);
    EXPECT_EQ(savedInt(kGems), kHarvestGems);
    EXPECT_EQ(user().getUserPropNumber(ItemType::Mallet), mallets + 2);
    EXPECT_THAT(saved("PAYINFOSAVE"), testing::HasSubstr("201-true"));
    // Nothing is held any more once the goods are handed out, while the pack stays marked as
    // bought. The restart below confirms that it is not paid again.
    EXPECT_EQ(saved("HeldPurchases"), "");

    restart();
    game().wait(kTicksPerSecond);
    EXPECT_EQ(savedInt(kGems), kHarvestGems) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(, SeasonalPackPaidAfterItsSeason, testing::Bool(),
                         [](const auto& row) { return row.param ? "WithAListThatLacksIt" : "WithNoList"; });

TEST_F(SeasonalPack, WithoutItsPictureCannotBeBoughtAndSoonCloses) {
    startOnTitle();
    // Hands the list straight to the manager, without a server. The empty address of the picture
    // means that none will arrive.
    ExtraManager::instance().prasePayInfo(R"({"data": {"summer": {"cgid": "300", "atitle": "Summer", "imgurl": "",
        "saedate": "2025/6/1-2025/6/30", "goods": [{"goods_id": "0", "goods_num": "5"}]}}})");
    // The pack itself is on sale, so the missing picture is the one thing that stops the purchase.
    ASSERT_NE(ExtraManager::instance().firstOnSale(), nullptr);

    open("seasonal");
    shot("seasonal_no_picture");
    // The host would say yes, so an unchanged balance shows that the tap bought nothing.
    tapAndAnswer("seasonal", "bt1", Answer::Yes);
    EXPECT_EQ(savedInt(kGems), 0);
    game().wait(3 * kTicksPerSecond);
    EXPECT_FALSE(game().isOpen("seasonal"));
}

}  // namespace
