/*
 * Plays the game at random in short bursts and, between them, disturbs it with host answers,
 * payments, clock jumps and restarts. After each burst the player's balances must not be negative,
 * and at the end the game must find its way home with no problem logged. The test's number seeds
 * the random choices and picks the player, so a failing number can be run again with the same
 * choices.
 */
#include "drive/Monkey.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "engine/base/Clock.h"
#include "host/KivoSDK.h"
#include "player/profile/UserManager.h"
#include "player/results/PaymentLogic.h"
#include "soak/Soak.h"
#include "soak/WayHome.h"
#include "support/server/GameServer.h"

namespace {

using Answer = DesktopHost::Answer;

enum class Purse { Poor, Rich };
enum class Web { Offline, Online };

struct Player {
    const char* name;
    int topLevel;
    Purse purse;
    Web web;
};

constexpr Player kPlayers[] = {
    {"fresh", 1, Purse::Poor, Web::Offline},          {"fresh, rich, online", 1, Purse::Rich, Web::Online},
    {"midway", 12, Purse::Poor, Web::Offline},        {"midway, rich, online", 24, Purse::Rich, Web::Online},
    {"far on, online", 38, Purse::Poor, Web::Online}, {"far on, rich", 50, Purse::Rich, Web::Offline},
    {"at the end", 60, Purse::Rich, Web::Offline},
};

// The monkey plays in short bursts. These say how many bursts pass, on average, between two events of a kind.
constexpr int kBurstsPerHostResult = 25;
// Bursts average about 47 ticks, so 25,000 ticks make some 530 of them: about nine clock jumps,
// four ways home and two restarts.
constexpr int kBurstsPerClockJump = 60;
constexpr int kBurstsPerWayHome = 120;
constexpr int kBurstsPerRestart = 250;
constexpr int kShortestBurst = 25;
constexpr int kLongestBurst = 70;
constexpr int kLongestClockJump = 3 * 24 * 60 * 60;

/// The seed chooses the player too.
class Monkey : public testing::TestWithParam<int> {
protected:
    void play(int ticks) {
        startGame(firstOptions());
        // Ends early at the first failure, including one that `goHome` records.
        for (int left = ticks; left > 0 && !HasFailure();) {
            // The last burst is cut to what is left, so with 10 ticks to go it is 10 and not the
            // shortest burst.
            const int burst = std::min(left, luck_.between(kShortestBurst, kLongestBurst));
            drive::playLikeAMonkey(*game_, burst);
            left -= burst;
            for (const std::string& form : game_->forms()) formsSeen.insert(form);
            expectNoDebt();
            interfere();
        }
        goHome();
        EXPECT_THAT(problems_.lines(), testing::IsEmpty());
        fmt::print("{}: {} ticks, {} ways home, level {} to {}, forms: {}\n", player_.name, ticks, waysHome_,
                   player_.topLevel, UserManager::instance().topLevel(), fmt::join(formsSeen, " "));
    }

    std::set<std::string> formsSeen;

private:
    bool oneIn(int times) { return luck_.below(times) == 0; }

    drive::Options firstOptions() {
        auto options = soak::optionsFor(home_, GetParam());
        // The server has to exist before `startGame`, which takes its address from it. It then
        // stays up through restarts.
        if (player_.web == Web::Online) server_.emplace();
        if (player_.purse == Purse::Rich) {
            options.values["UserDefault_PrimaryCurrency"] = "300";
            options.values["UserDefault_SecondaryCurrency"] = "20000";
        }
        // A player at level 1 keeps the defaults, and so meets the game as on a first start.
        if (player_.topLevel == 1) return options;

        options.values["UserDefault_TopLevelId"] = std::to_string(player_.topLevel);
        options.values["UserDefault_isFirstMapTeachingComplete"] = "true";
        options.values["UserDefault_isFirstTimeEnterMapCover"] = "false";
        options.values["UserDefault_isFirstTimeEnterGame"] = "false";
        LevelScores scores;
        // Gives every level below the top one a score: a top level of 12 fills 1 to 11.
        for (int level = 1; level < player_.topLevel; ++level) scores[level] = 1;
        options.values["UserDefault_Score"] = savedList::encode(scores);
        return options;
    }

    void startGame(drive::Options options) {
        if (server_) options.game.server = server_->url();
        // The old game has to end before the new one opens the same home, as a home in use is
        // refused.
        game_.reset();
        game_.emplace(options);
        game_->untilStarted();
    }

    // The home is kept, so the game goes on from its own saves, and neither the purse nor the
    // progress is set again. The current time is handed over so that earlier clock jumps are not
    // undone.
    void restart() {
        auto options = soak::optionsFor(home_, luck_.next());
        options.now = engine::Clock::instance().now();
        startGame(options);
    }

    // Turns a thrown failure into a recorded one, so that `play` can still print its summary. A
    // picture is taken only if the environment names a folder.
    void goHome() {
        ++waysHome_;
        try {
            soak::findTheWayHome(*game_);
        } catch (const drive::Failure& failure) {
            ADD_FAILURE() << failure.what();
            if (const char* folder = std::getenv("THISTLEDOWN_SHOTS"))
                game_->shot(fmt::format("{}/monkey{}.png", folder, GetParam()));
        }
    }

    void interfere() {
        const Answer best = player_.purse == Purse::Rich ? Answer::Yes : Answer::No;
        // The best answer comes half the time, a no and silence a quarter each. As a poor player's
        // best is already no, that player gets no three times in four and never yes.
        game_->host().answerWith(oneIn(2) ? best : oneIn(2) ? Answer::No : Answer::Silence);
        if (oneIn(kBurstsPerHostResult)) reportFromHost();
        if (oneIn(kBurstsPerClockJump)) engine::Clock::instance().shift(luck_.below(kLongestClockJump));
        if (oneIn(kBurstsPerWayHome)) goHome();
        if (oneIn(kBurstsPerRestart)) restart();
    }

    /// Whether or not the game has asked for anything.
    void reportFromHost() {
        const bool ok = oneIn(2);
        // A quarter of the reports are logins. The rest split evenly, which leaves three eighths
        // each for reward videos and payments.
        if (oneIn(4)) return game_->host().finishLogin(ok);
        if (oneIn(2)) {
            const int type = luck_.between(0, static_cast<int>(VideoType::UnlimitedLives));
            return KivoSDK::reportRewardAd(ok, static_cast<VideoType>(type));
        }
        const auto prices = PaymentLogic::priceList();
        const PayType payId = std::next(prices.begin(), luck_.below(static_cast<int>(prices.size())))->first;
        // A poor player's payment always fails, and a rich one's succeeds half the time.
        KivoSDK::reportPayment(payId, ok && player_.purse == Purse::Rich ? PayStatus::Paid : PayStatus::Failed);
    }

    static void expectNoDebt() {
        const auto& user = UserManager::instance();
        EXPECT_GE(user.gems(), 0);
        EXPECT_GE(user.coins(), 0);
        EXPECT_GE(user.lives(), 0);
        for (const PropRef& booster : user.props()) EXPECT_GE(booster.count, 0);
    }

    // Seeds wrap around the seven players: seed 9 plays as the third, "midway".
    const Player& player_ = kPlayers[GetParam() % std::size(kPlayers)];
    engine::RandomStream luck_{static_cast<std::uint64_t>(GetParam())};
    int waysHome_ = 0;
    support::TempDir home_;
    soak::Problems problems_;
    std::optional<support::GameServer> server_;
    // Declared last and so destroyed first: the game ends while its server, the problem log and
    // its home still exist.
    std::optional<drive::Driver> game_;
};

using ShortMonkey = Monkey;
using LongMonkey = Monkey;

TEST_P(ShortMonkey, BreaksNothing) {
    play(4'000);
}

TEST_P(LongMonkey, DISABLED_BreaksNothing) {
    play(25'000);
    EXPECT_THAT(formsSeen, testing::IsSupersetOf({"map", "battleui"}));
}

INSTANTIATE_TEST_SUITE_P(, ShortMonkey, testing::Range(0, 4));
// 42 seeds give each of the seven players six runs.
INSTANTIATE_TEST_SUITE_P(, LongMonkey, testing::Range(0, 42));

}  // namespace
