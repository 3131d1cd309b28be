/*
 * Follows the host's answers, for payments and reward videos, to what the player ends up with. A
 * test installs the handlers, reports an answer through KivoSDK and lets ticks handle and save it,
 * then compares holdings, saved texts and the history. What a tap held for a pack or the bank is
 * saved, so that a "paid" can still be matched after a restart or a long delay. Many tests
 * therefore restart between tap and answer, and each restart needs installHandlers() again. Others
 * cut the work short with a full disk or a simulated kill, to show that goods are neither lost nor
 * granted twice.
 */
#include <fmt/format.h>

#include <filesystem>
#include <optional>

#include "common/RefreshEvents.h"
#include "common/tables/RDShop.h"
#include "engine/base/Post.h"
#include "engine/io/Database.h"
#include "engine/io/SavedValues.h"
#include "host/KivoSDK.h"
#include "host/desktop/DesktopHost.h"
#include "player/GameData.h"
#include "player/offers/BankManager.h"
#include "player/offers/ExtraManager.h"
#include "player/offers/FirstValueGiftManager.h"
#include "player/results/ADsLogic.h"
#include "player/results/PaymentLogic.h"
#include "support/files/FullDisk.h"
#include "support/player/PlayerTest.h"

namespace {

using enum ItemType;
using testing::IsEmpty;
using Holdings = std::map<ItemType, int>;

// The number is the "cgid" of the lists below, which is how a payment finds its pack. Its mark in
// the save joins title and id: "spring201".
constexpr auto kSpringPack = static_cast<PayType>(201);
constexpr auto kPackList = R"({"data":{"a":{"cgid":"201","atitle":"spring","imgurl":"","saedate":"2025/3/1-2025/3/31",
    "goods":[{"goods_id":"0","goods_num":"50"},{"goods_id":"5","goods_num":"2"}]}}})";
// The list's goods as holdings: goods_id 0 is gems and 5 is the mallet.
const Holdings kSpringGoods{{Gems, 50}, {Mallet, 2}};
/// The same id in a later season, with other goods.
constexpr auto kSummerList = R"({"data":{"a":{"cgid":"201","atitle":"summer","imgurl":"","saedate":"2025/6/1-2025/6/30",
    "goods":[{"goods_id":"0","goods_num":"5"}]}}})";
const Holdings kSummerGoods{{Gems, 5}};

class HostResults : public support::PlayerTest {
protected:
    HostResults() {
        launch();
        // Starts the player without coins, so that holdings() shows nothing but what a test has
        // granted.
        user().setSecondaryCurrency(0);
    }

    /// Each start has its own.
    static BankManager& bank() { return BankManager::instance(); }
    static ExtraManager& packs() { return ExtraManager::instance(); }

    // Kept out of the constructor because a test may need an answer to arrive before anything
    // listens for it.
    static void installHandlers() {
        PaymentLogic::init();
        ADsLogic::init();
    }

    /// With no gems and no boosters, and ready for the store's answers.
    void restartWithNothing() {
        // Taps held in the save survive this; only the goods are taken away, so the next
        // holdings() shows just what the coming payments grant.
        restartAfter(0);
        user().setPrimaryCurrency(0);
        user().clearUserProps();
        installHandlers();
    }
    /// In a start of its own, in which this list comes.
    void tapSpringPackAt(const char* list) {
        restartAfter(0);
        installHandlers();
        packs().prasePayInfo(list);
        // The hold keeps the goods as this list names them, so a later list with the same id
        // doesn't change them. at() throws if the list lacks the pack.
        packs().holdForPurchase(packs().packs().at(kSpringPack));
    }

    static void pay(PayType payId, PayStatus status = PayStatus::Paid) {
        // The report is only queued and takes effect in a later tick, so without the ticks a check
        // after pay() would still see the state before it.
        KivoSDK::reportPayment(payId, status);
        tick(2);
    }

    /// Pays, as a game that is killed once the save has the purchase: before the history's write, or after it and
    /// before the save has forgotten the purchase.
    void payAndKill(PayType payId, bool killedAfterTheHistory) {
        // The save lists a purchase here until the history has it. A start uses this to make up
        // for a history that was never written.
        constexpr auto kUnwrittenKey = "UnwrittenPayRecord";
        const std::string history = home().read("LDA.json");
        // As the save was when its commit ended; the history's write comes after that.
        std::string unwritten;
        // Runs during the ticks of pay(), while this local is still alive. It catches the list
        // between the commit and the moment when the purchase is struck off again.
        engine::SavedValues::instance().whenSaved([&] { unwritten = savedText(kUnwrittenKey); });
        if (!killedAfterTheHistory) {
            // A directory at the file's name makes the history's write fail, which stands for a
            // kill before it.
            std::filesystem::remove(home().path("LDA.json"));
            std::filesystem::create_directory(home().path("LDA.json"));
        }
        pay(payId);
        if (!killedAfterTheHistory) {
            // Puts the history back as it was before the purchase, since the next start has to
            // find a readable file and not the directory.
            std::filesystem::remove(home().path("LDA.json"));
            home().write("LDA.json", history);
        }
        // In both cases the save again says that the purchase is unwritten. If the history does
        // have it already, the next start must notice that and not add it twice.
        saveText(kUnwrittenKey, unwritten);
    }

    int timesInHistory(PayType payId) const {
        const std::string history = home().read("LDA.json");
        const std::string entry = fmt::format(R"("payId":{})", static_cast<int>(payId));
        int times = 0;
        // Goes on behind each match, so every entry is counted once.
        for (auto at = history.find(entry); at != std::string::npos; at = history.find(entry, at + entry.size()))
            ++times;
        return times;
    }

    /// Everything that the player has any of.
    static Holdings holdings() {
        // Unlimited lives are counted in minutes, and the added second makes up for one that has
        // just run out: with 1799 seconds left, (1799 + 1) / 60 is still 30, where plain division
        // would give 29.
        Holdings all{{Gems, user().gems()},
                     {Coins, user().coins()},
                     {UnlimitedLives, (secondsUntil(user().extendRef().notConsumeEnergyBuff) + 1) / kSecondsPerMinute}};
        for (const auto& [id, count] : user().props()) all[id] = count;
        // Entries of zero go, so a comparison with the expected goods also fails on anything
        // granted beyond them.
        std::erase_if(all, [](const auto& entry) { return entry.second == 0; });
        return all;
    }
};

class Purchase : public HostResults, public testing::WithParamInterface<int> {};

// Runs once for each pay id listed below. The goods and price come from the shop's table where it
// has them and otherwise from the fixed list, so changed table data needs no change here.
TEST_P(Purchase, GrantsExactlyItsGoodsAndOnlyWhenPaid) {
    const auto payId = static_cast<PayType>(GetParam());
    const std::map<PayType, std::pair<Holdings, float>> fixed = {
        {PayType::PiggyBank, {{{Gems, 40}}, 2.99f}},
        {PayType::FirstRevivePack, {{{Gems, 9}, {UnlimitedLives, 30}}, 0.99f}},
        {PayType::RevivePack, {{{Gems, 9}, {UnlimitedLives, 30}}, 1.99f}},
    };
    auto [goods, price] = fixed.contains(payId) ? fixed.at(payId) : std::pair<Holdings, float>();
    // A row in the table wins over the fixed price.
    if (const auto* row = zun::runData<zun::RDShop>().getItemById(payId)) price = std::stof(row->price);
    if (payId == PayType::FirstPurchasePack) {
        goods = {{Gems, 9}, {Mallet, 1}, {Swap, 1}, {Crosswind, 1}, {BurrBomb, 1}, {UnlimitedLives, 120}};
    } else if (const auto* list = zun::runData<zun::RDShop>().getGoodsList(payId)) {
        // Adds up, because a list may name the same item more than once.
        for (const auto& [id, count] : *list) goods[id] += count;
    }
    // Without this an id with no known goods would pass by expecting nothing.
    ASSERT_THAT(goods, testing::Not(IsEmpty()));
    installHandlers();
    // Opens the bank with 40 gems and the first-purchase offer for every id, so that the last two
    // checks can tell a closed one from one that was never open.
    BankManager::instance().unlock();
    BankManager::instance().setPigGlodNum(40);
    FirstValueGiftManager::instance().offerOnce();
    const int& revives = listenTo(refresh::kRevivePackBought);

    // Both answers leave the player empty-handed, and the "paid" after them must still be honoured
    // in full.
    pay(payId, PayStatus::Failed);
    pay(payId, PayStatus::Cancelled);
    EXPECT_THAT(holdings(), IsEmpty());

    pay(payId);
    // One event for a revive pack and none for the rest; the bool on the right counts as 1 or 0.
    EXPECT_EQ(revives, payId == PayType::FirstRevivePack || payId == PayType::RevivePack);
    // The restart reads the goods back from the save, so a grant that was only made in memory
    // fails.
    restartAfter(0);
    EXPECT_EQ(holdings(), goods);
    EXPECT_FLOAT_EQ(user().statRef().payCash, price);
    EXPECT_EQ(user().extendRef().revivalGiftValueHasBuy, payId == PayType::FirstRevivePack);
    EXPECT_EQ(BankManager::instance().isOpen(), payId != PayType::PiggyBank);
    EXPECT_EQ(FirstValueGiftManager::instance().isOpen(), payId != PayType::FirstPurchasePack);
}

INSTANTIATE_TEST_SUITE_P(EveryPayId, Purchase,
                         testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 104, 105, 106, 110, 111, 112, 113, 114, 115));

// With the disk full neither the mallets nor the mark of the bought pack may reach the save. One
// without the other would mean goods that can be had again, or a pack marked as bought with
// nothing given.
TEST_F(HostResults, GoodsAndMarksAreSavedTogetherOrNotAtAll) {
    const auto onDisk = [this](const std::string& text) {
        // Another game can't open a home that is in use, so look at a copy.
        support::TempDir copy;
        // SQLite keeps recent commits in the -wal file until they are moved to the database, so
        // the copy needs both or it could miss the newest values.
        for (const std::string suffix : {"", "-wal"}) {
            const std::string name = engine::SavedValues::kFileName + suffix;
            copy.write(name, home().read(name));
        }
        engine::Database database;
        int count = 0;
        EXPECT_TRUE(database.open(copy.path(engine::SavedValues::kFileName)));
        // Column 1 is the saved text. The whole of it must match, so "5_2," means that two mallets
        // are the only boosters saved.
        EXPECT_TRUE(database.query("SELECT * FROM saved", {}, [&](const auto& row) { count += row.text(1) == text; }));
        return count > 0;
    };
    installHandlers();
    ExtraManager::instance().prasePayInfo(kPackList);
    // Gets the changes of the setup saved first, so that the purchase is what the full disk holds
    // up.
    tick();
    {
        const support::FullDisk fullDisk;
        pay(kSpringPack);
    }
    EXPECT_FALSE(onDisk("5_2,"));
    EXPECT_FALSE(onDisk("spring201-true,"));
    // With room again, the next tick tries the same save once more, with no new payment needed.
    tick();
    EXPECT_TRUE(onDisk("5_2,"));
    EXPECT_TRUE(onDisk("spring201-true,"));
}

TEST_F(HostResults, TheHistoryRecordsAPurchaseOnlyOnceTheSaveHoldsIt) {
    const auto inHistory = [this] { return home().read("LDA.json").find(R"("payId":8)") != std::string::npos; };
    installHandlers();
    BankManager::instance().unlock();
    BankManager::instance().setPigGlodNum(40);
    tick();

    KivoSDK::reportPayment(PayType::PiggyBank, PayStatus::Paid);
    // Handles the payment without the saving that a full tick brings, which opens the gap between
    // granting and saving that this test looks into.
    engine::runPosted();
    ASSERT_EQ(user().gems(), 40);
    EXPECT_FALSE(inHistory()) << "a kill now would leave the history ahead of the save";
    {
        const support::FullDisk fullDisk;
        tick();
    }
    // The history waits for a save that succeeded, not merely for one that was tried.
    EXPECT_FALSE(inHistory());
    tick();
    EXPECT_TRUE(inHistory());
}

// The first pass leaves the history without the purchase, the second with it, and in both the next
// start has to end with one entry. The further restart shows that the purchase has been struck off
// and isn't written at each start.
TEST_F(HostResults, APurchaseThatAKillKeptFromTheHistoryIsWrittenThereOnceAtTheNextStart) {
    installHandlers();
    tick();
    int purchases = 0;
    for (const bool killedAfterTheHistory : {false, true}) {
        SCOPED_TRACE(killedAfterTheHistory);
        payAndKill(PayType::RevivePack, killedAfterTheHistory);
        ++purchases;

        restartAfter(0);
        EXPECT_EQ(timesInHistory(PayType::RevivePack), purchases);
        restartAfter(1);
        EXPECT_EQ(timesInHistory(PayType::RevivePack), purchases);
        // The next pass pays in this start, whose handlers aren't installed yet.
        installHandlers();
    }
}

/// Two such purchases are equal in all that the history records of them.
TEST_F(HostResults, TwoPurchasesOfOneProductInOneSecondAreEachWrittenOnceAfterAKill) {
    // The first purchase of a pass is written as usual and the second meets the kill. Asking only
    // whether an equal entry exists would lose the second one, so the number of such entries has
    // to count: two more after each pass.
    int purchases = 0;
    for (const bool killedAfterTheHistory : {false, true}) {
        SCOPED_TRACE(killedAfterTheHistory);
        // Moves the clock on, so the purchases of this pass differ in time from those of the pass
        // before.
        restartAfter(1);
        installHandlers();
        pay(PayType::RevivePack);
        tick();
        payAndKill(PayType::RevivePack, killedAfterTheHistory);
        purchases += 2;

        restartAfter(0);
        EXPECT_EQ(timesInHistory(PayType::RevivePack), purchases);
        restartAfter(1);
        EXPECT_EQ(timesInHistory(PayType::RevivePack), purchases);
    }
}

// The "paid" is kept until the handlers exist, and the "failed" that follows it doesn't cancel it.
TEST_F(HostResults, APurchaseFromBeforeTheHandlersWaitsForThem) {
    pay(PayType::RevivePack);
    pay(PayType::RevivePack, PayStatus::Failed);
    installHandlers();
    tick();
    EXPECT_EQ(user().gems(), 9);
}

TEST_F(HostResults, APackPaidForBeforeItsListIsGrantedOnceEvenAfterARestart) {
    installHandlers();
    pay(kSpringPack);
    // A list that lacks the pack must leave the payment waiting.
    ExtraManager::instance().prasePayInfo(R"({"data":{}})");
    EXPECT_THAT(holdings(), IsEmpty());

    // The goods aren't cleared between the runs: a second grant would show as 100 gems and 4
    // mallets.
    for (int run = 0; run < 2; ++run) {
        restartAfter(0);
        installHandlers();
        ExtraManager::instance().prasePayInfo(kPackList);
        EXPECT_EQ(holdings(), (Holdings{{Gems, 50}, {Mallet, 2}}));
        EXPECT_FALSE(ExtraManager::instance().checkHasNoBuyPay());
        // No price is known for such a pack, so its purchase adds no cash to the statistics.
        EXPECT_EQ(user().statRef().payCash, 0);
    }
}

// No list is loaded in any case, so whatever is granted comes from the saved hold. If the hold
// can't be used, the id goes to HeldPurchases and nothing is given in part: one bad count, such as
// "2" in quotes or -50, spoils its whole entry. A sound entry beside a bad one is still paid.
TEST_F(HostResults, APackHeldAtItsTapIsPaidWithNoListUnlessItsHoldIsDamaged) {
    constexpr auto kHeldKey = "PackGoodsHeldForPurchase";
    constexpr auto kBought = "spring201-true,";
    const struct {
        const char* held;
        Holdings paid;
        const char* bought;
        const char* stillHeld;
        bool logged = true;
    } cases[] = {
        // Paid as a list would pay it, once one names it.
        {R"({"201":{"key":"spring201","goods":[[0,50],[5,"2"]]}})", {}, "", "201,"},
        {R"({"201":{"goods":[[0,50]]}})", {}, "", "201,"},
        {R"({"201":)", {}, "", "201,"},
        {R"({"201abc":{"key":"spring201","goods":[[0,50],[5,2]]}})", {}, "", "201,"},
        {R"({"201":{"key":"spring201","goods":[[0,-50],[5,2]]}})", {}, "", "201,"},
        {R"({"201":[{"key":"spring201","goods":[[0,50]]},{"key":"x","goods":[[0,-5]]}]})", {{Gems, 50}}, kBought, ""},
        // Tapped and cancelled in spring, and bought in summer: the "paid" is for the summer's pack, the last tapped.
        {R"({"201":[{"key":"spring201","goods":[[0,50],[5,2]]},{"key":"summer201","goods":[[0,5]]}]})",
         {{Gems, 5}},
         "summer201-true,",
         "",
         false},
        {R"({"201":{"key":"spring201","goods":[[0,50],[5,2]]}})", {{Gems, 50}, {Mallet, 2}}, kBought, "", false},
    };
    for (const auto& [held, paid, bought, stillHeld, logged] : cases) {
        SCOPED_TRACE(held);
        // Before the start, which reads what was bought.
        saveText(kHeldKey, held);
        saveText("HeldPurchases", "");
        saveText("PAYINFOSAVE", "");
        restartAfter(0);
        // Clearing the gems is enough, since only the last case grants a booster.
        user().setPrimaryCurrency(0);
        installHandlers();
        const std::size_t problemsBefore = problems().size();
        pay(kSpringPack);
        EXPECT_EQ(problems().size() > problemsBefore, logged);
        EXPECT_EQ(holdings(), paid);
        EXPECT_EQ(savedText("PAYINFOSAVE"), bought);
        EXPECT_EQ(savedText("HeldPurchases"), stillHeld);
        EXPECT_EQ(user().statRef().payCash, 0);
    }
}

/// The store names only the product, so each "paid" for the bank pays the newest purchase that is held: the likeliest
/// one that it answers is the last one the player tapped. An ended window's purchase is paid by a "paid" that comes
/// with no newer one held.
TEST_F(HostResults, ALatePaidForTheBankPaysWhatItsOwnWindowHeldAndLeavesTheNextWindowFilling) {
    // In the third case the first window's 40 gems are held and its payment fails; the next
    // window's 50 are tapped and paid, which gives 50, and the late "paid" then brings the held
    // 40. That makes 90 gems and two prices, 5.98 in all.
    constexpr int kFirstHeld = 40;
    constexpr float kPrice = 2.99f;
    const struct {
        const char* what;
        /// None: tapped under an older version, which was killed before the store answered.
        std::optional<PayStatus> firstAnswer;
        int nextGems;
        bool nextBought;
        bool latePaid;  ///< The store changes its mind about the first purchase.
        int gems;
        bool stillOpen;
    } cases[] = {
        {"the next window is filling", PayStatus::Failed, 20, false, true, kFirstHeld, true},
        {"the next window is for sale", PayStatus::Failed, 50, false, true, kFirstHeld, true},
        {"the next window is bought before the late paid", PayStatus::Failed, 50, true, true, kFirstHeld + 50, false},
        {"cancelled, and the next window is bought", PayStatus::Cancelled, 50, true, false, 50, false},
        {"held by an older version, and the next window is bought before the late paid", std::nullopt, 50, true, true,
         kFirstHeld + 50, false},
    };
    for (const auto& [what, firstAnswer, nextGems, nextBought, latePaid, gems, stillOpen] : cases) {
        SCOPED_TRACE(what);
        restartAfter(0);
        user().setPrimaryCurrency(0);
        // The sum of cash runs on through the cases, so each measures its own difference.
        const float cash = user().statRef().payCash;
        installHandlers();
        bank().unlock();
        bank().setPigGlodNum(kFirstHeld);
        if (firstAnswer) {
            bank().holdForPurchase();
        } else {
            // The older form of a hold is the bare number of gems, without the window that it
            // belongs to. The restart is needed because a start is what reads it.
            saveText("BankGemsHeldForPurchase", std::to_string(kFirstHeld));
            restartAfter(0);
            installHandlers();
        }
        // Taken after the start above, in the form that the hold has by then, to be compared with
        // what is left at the end.
        const std::string firstHold = savedText("BankGemsHeldForPurchase");
        if (firstAnswer) pay(PayType::PiggyBank, *firstAnswer);
        // The first step ends the window in which the tap was made, and the five days bring the
        // next one. What was held has to outlast both.
        pass(BankManager::kWindowSeconds);
        pass(5 * kSecondsPerDay);
        ASSERT_TRUE(bank().isOpen()) << "the next window";
        bank().setPigGlodNum(nextGems);
        // A purchase ends the open window and so changes its deadline. A late "paid" for the
        // earlier window must leave this text alone.
        const std::string nextDeadline = savedText("BankLimitTimmer");
        if (nextBought) {
            bank().holdForPurchase();
            pay(PayType::PiggyBank);
        }

        if (latePaid) pay(PayType::PiggyBank);
        EXPECT_EQ(user().gems(), gems);
        // Each payment is recorded with a price of its own; the two bools add up to 0, 1 or 2.
        EXPECT_FLOAT_EQ(user().statRef().payCash - cash, (nextBought + latePaid) * kPrice);
        EXPECT_EQ(bank().isOpen(), stillOpen);
        EXPECT_EQ(bank().gems(), stillOpen ? nextGems : 0);
        EXPECT_EQ(savedText("BankLimitTimmer") == nextDeadline, stillOpen) << "only the open window's purchase ends it";
        // Without a late "paid" the first hold stays, even though the next window was bought: that
        // payment used up only its own hold.
        EXPECT_EQ(savedText("BankGemsHeldForPurchase"), latePaid ? "" : firstHold) << "held until its own paid";
    }
}

TEST_F(HostResults, TheBanksTapsInOneWindowAreOnePurchaseAndAnOlderVersionsHoldIsPaidAsItPaidIt) {
    constexpr auto kHeldKey = "BankGemsHeldForPurchase";
    const struct {
        const char* what;
        const char* olderHold;  ///< As an older version saved it; none where this version tapped.
        std::vector<int> taps;  ///< What the bank held at each.
        // Whether the window is open when the payment comes. A closed bank holds nothing itself,
        // so the 40 gems of the second case can only come from the hold.
        bool open;
        int gems;
        bool endsWindow;
    } cases[] = {
        {"tapped at 40 and again at 50", nullptr, {40, 50}, true, 50, true},
        {"an older version's hold, with the bank closed", "40", {}, false, 40, false},
        {"an older version's hold, with more in the bank", "40", {}, true, 50, true},
        {"an older version's hold of nothing", "0", {}, true, 50, true},
    };
    // In the first case the tap at 50 replaces the one at 40, so one payment gives 50 and not 90.
    // An older hold pays whatever an open bank has by then, 50 rather than the 40 held, and a hold
    // of "0" counts as none.
    for (const auto& [what, olderHold, taps, open, gems, endsWindow] : cases) {
        SCOPED_TRACE(what);
        restartAfter(0);
        user().setPrimaryCurrency(0);
        bank().unlock();
        for (const int held : taps) {
            bank().setPigGlodNum(held);
            bank().holdForPurchase();
        }
        bank().setBankIsOpen(open);
        bank().setPigGlodNum(open ? 50 : 0);
        // As an older version left its save; the start reads it.
        if (olderHold) saveText(kHeldKey, olderHold);
        restartAfter(0);
        installHandlers();
        const std::string deadline = savedText("BankLimitTimmer");

        pay(PayType::PiggyBank);
        EXPECT_EQ(user().gems(), gems);
        // The window ends only if it was open to be bought, which shows as a changed deadline.
        EXPECT_EQ(savedText("BankLimitTimmer") != deadline, endsWindow);
        // "0" is how an older version saved that nothing was held.
        EXPECT_THAT(savedText(kHeldKey), testing::AnyOf("", "0")) << "nothing is held for another paid";
    }
}

/// One pack id may come back in a later season with other goods. A "paid" takes the last pack tapped, which is the
/// likeliest one that it answers, also when that pack was tapped before too; an older season's is paid by a "paid" that
/// comes with no newer one held.
TEST_F(HostResults, EachSeasonsPackOfOneIdThatWasTappedIsPaidOnceTheLastTappedFirst) {
    // Two different packs are tapped in each case, so two payments are due, and both orders end
    // with 50 + 5 gems and 2 mallets. Tapping spring twice still makes one purchase; tapping it
    // after summer makes it the newest again.
    const struct {
        const char* what;
        std::vector<const char*> listsAtTheTaps;
        Holdings firstPaid;
    } cases[] = {
        {"spring tapped twice, as one purchase, then summer", {kPackList, kPackList, kSummerList}, kSummerGoods},
        {"spring, summer, and spring again", {kPackList, kSummerList, kPackList}, kSpringGoods},
    };
    for (const auto& [what, listsAtTheTaps, firstPaid] : cases) {
        SCOPED_TRACE(what);
        // Before the start, which reads what was bought.
        for (const char* key : {"PackGoodsHeldForPurchase", "PAYINFOSAVE", "HeldPurchases"}) saveText(key, "");
        for (const char* list : listsAtTheTaps) {
            tapSpringPackAt(list);
            // Every tap gets the same answer, so the cancelling favours neither pack and the order
            // of the taps decides.
            pay(kSpringPack, PayStatus::Cancelled);
        }
        restartWithNothing();
        pay(kSpringPack);
        EXPECT_EQ(holdings(), firstPaid);
        // The goods of the first payment are still there, so this is the sum of both.
        pay(kSpringPack);
        EXPECT_EQ(holdings(), (Holdings{{Gems, 55}, {Mallet, 2}}));
        EXPECT_EQ(savedText("PAYINFOSAVE"), "spring201-true,summer201-true,");
        EXPECT_EQ(savedText("HeldPurchases"), "");

        // Both holds are used up and this start has no list, so the id is kept until a list can
        // say what it stands for.
        pay(kSpringPack);
        EXPECT_EQ(holdings(), (Holdings{{Gems, 55}, {Mallet, 2}})) << "a third paid waits for a list";
        EXPECT_EQ(savedText("HeldPurchases"), "201,");
    }
}

/// A store may cancel one tap of an id and deliver another later. A "paid" goes to the last tapped that the store did
/// not cancel, and only where it cancelled each, to the last tapped of all. The answers are kept across restarts.
TEST_F(HostResults, ALatePaidGoesToTheLastTappedPackOfItsIdThatTheStoreDidNotCancel) {
    using enum PayStatus;
    // One tap with the list of its season and the store's answer to it, in the order in which they
    // happened.
    struct Tap {
        const char* list;
        std::optional<PayStatus> answer;  ///< None: the game ended before the store answered.
    };
    // The last answer for a pack is the one that counts. Summer, cancelled and later "not done",
    // is open again; spring, cancelled and then tapped once more without an answer, is open too.
    // If both are cancelled, the last tapped is paid as before.
    const struct {
        const char* what;
        std::vector<Tap> taps;
        Holdings paid;
        const char* bought;
    } cases[] = {
        {"spring cancelled, summer not done, spring cancelled again",
         {{kPackList, Cancelled}, {kSummerList, Failed}, {kPackList, Cancelled}},
         kSummerGoods,
         "summer201-true,"},
        {"summer cancelled, spring not done, summer cancelled again",
         {{kSummerList, Cancelled}, {kPackList, Failed}, {kSummerList, Cancelled}},
         kSpringGoods,
         "spring201-true,"},
        {"spring cancelled, summer not done, spring tapped again and not answered",
         {{kPackList, Cancelled}, {kSummerList, Failed}, {kPackList, std::nullopt}},
         kSpringGoods,
         "spring201-true,"},
        {"spring not done, summer cancelled and then not done",
         {{kPackList, Failed}, {kSummerList, Cancelled}, {kSummerList, Failed}},
         kSummerGoods,
         "summer201-true,"},
        {"each cancelled", {{kSummerList, Cancelled}, {kPackList, Cancelled}}, kSpringGoods, "spring201-true,"},
    };
    for (const auto& [what, taps, paid, bought] : cases) {
        SCOPED_TRACE(what);
        // Before the start, which reads what was bought.
        for (const char* key : {"PackGoodsHeldForPurchase", "PAYINFOSAVE", "HeldPurchases"}) saveText(key, "");
        // Each tap has its own start, so the answers have to come back from the save. With no
        // answer the next restart simply ends that game.
        for (const auto& [list, answer] : taps) {
            tapSpringPackAt(list);
            if (answer) pay(kSpringPack, *answer);
        }
        restartWithNothing();
        pay(kSpringPack);
        EXPECT_EQ(holdings(), paid);
        EXPECT_EQ(savedText("PAYINFOSAVE"), bought);
        // Being cancelled only puts a pack behind the other; it stays held, and the second payment
        // still grants it.
        pay(kSpringPack);
        EXPECT_EQ(holdings(), (Holdings{{Gems, 55}, {Mallet, 2}})) << "the other is paid by the next paid";
    }
}

// The host gets its prices from PaymentLogic, so what the store shows and what a purchase records
// can't drift apart. The two checks take one price from the code and one from the shop's table.
TEST_F(HostResults, TheDesktopQuotesThePricesThatAreRecorded) {
    KivoSDK::setHost(std::make_shared<DesktopHost>(DesktopHost::Settings{.priceList = PaymentLogic::priceList}));
    GameData::instance().readLocalPayInfo();
    const auto& prices = GameData::instance().localPrices;
    EXPECT_EQ(prices.at(PayType::PiggyBank).price, "$2.99");
    EXPECT_EQ(prices.at(PayType::LastBundle).price,
              "$" + zun::runData<zun::RDShop>().getItemById(PayType::LastBundle)->price);
}

TEST_F(HostResults, EachVideoHasItsOwnEffectAndOneNotFinishedHasNone) {
    // The video with 30 seconds of unlimited lives has to stay last. The restarts pass no time, so
    // the seconds would still be running in any row after it, and those expect 0.
    const struct {
        int type;
        std::string event;
        std::string tracked{};
        int lives = 0;
        int unlimitedSeconds = 0;
    } videos[] = {
        {0, "LifeVideoReward", "event show_lifevideo_success", 1},
        {1, "SignVideoReward"},
        {2, "DiamondsReward"},
        {3, "RetryReward", "event show_revivalvideo_success"},
        {4, "DoubleCoinUI", "event show_doublevideo_success"},
        {7, "nothing"},
        {5, "RefreshFreeLife", "", 0, 30},
    };
    int watched = 0;
    for (const auto& video : videos) {
        SCOPED_TRACE(video.type);
        restartAfter(0);
        // Full lives at the start of each row: the extra life of the first video goes beyond the
        // full number and can't be mistaken for a refill.
        user().setEnergy(kFullLives);
        const auto host = std::make_shared<DesktopHost>(DesktopHost::Settings{});
        // Keeps the host from answering by itself, so the reports below are the only results that
        // arrive.
        host->answerWith(DesktopHost::Answer::Silence);
        KivoSDK::setHost(host);
        installHandlers();
        const int& heard = listenTo(video.event.c_str());

        // The unfinished video comes first and must leave the count of events at 0; the finished
        // one brings it to 1. For the type without an effect it stays 0 both times.
        for (const bool ok : {false, true}) {
            KivoSDK::reportRewardAd(ok, static_cast<VideoType>(video.type));
            tick(2);
            EXPECT_EQ(heard, ok && video.event != "nothing");
        }
        EXPECT_EQ(host->requests().empty() ? "" : host->requests().back(), video.tracked);
        EXPECT_EQ(user().lives(), kFullLives + video.lives);
        EXPECT_EQ(secondsUntil(user().extendRef().notConsumeEnergyBuff), video.unlimitedSeconds);
        // The total is kept over the restarts and grows by one for each row, so unfinished videos
        // aren't counted, while the type without an effect is.
        EXPECT_EQ(user().statRef().allRewardAdSuccess, ++watched);
        EXPECT_EQ(user().gems() + user().coins(), 0);
    }
    // The clock has stood at noon throughout, so the time saved for the life video is ten minutes
    // after it was watched.
    EXPECT_EQ(user().getUserVideoTime(UserManager::kLifeVideoId), kNoon + 600);
}

}  // namespace
