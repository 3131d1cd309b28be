/*
 * Checks that saved purchases survive a kill, a full disk and a second game on the same home. A
 * child process plays and buys, telling each finished purchase through a pipe, until the parent
 * kills it at a random moment. The next start on the same home then shows how many whole purchases
 * were saved, and this is compared with the receipts. One purchase changes gems, boosters and the
 * sum paid, so a save that holds only part of it shows up as a mismatch.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <thread>

#include "board/sim/Bot.h"
#include "common/tables/RDShop.h"
#include "common/tables/RunDataManager.h"
#include "component/ui/UIManager.h"
#include "drive/BoardPlayer.h"
#include "engine/io/FileDescriptor.h"
#include "host/KivoSDK.h"
#include "player/profile/UserManager.h"
#include "player/results/PaymentLogic.h"
#include "soak/Soak.h"
#include "support/files/FullDisk.h"
#include "support/files/Paths.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Gems and several boosters, so that one purchase changes several saved values.
constexpr PayType kBundle = PayType::LastBundle;
constexpr int kLevel = 7;
constexpr int kLongestTicksBetweenPurchases = 20;
constexpr int kLongestMicrosecondsToKill = 40'000;

/// What writes that a kill cut short have left in the home.
std::vector<std::string> draftsIn(const std::string& home) {
    std::vector<std::string> drafts;
    for (const auto& entry : std::filesystem::directory_iterator(home)) {
        if (const std::string name = entry.path().filename(); name.find(".draft-") != std::string::npos)
            drafts.push_back(name);
    }
    return drafts;
}

void buyBundle(drive::Driver& game) {
    KivoSDK::reportPayment(kBundle, PayStatus::Paid);
    game.wait(1);
}

/// For a player who has had nothing from anywhere else, and has spent nothing.
int countWholeBundles() {
    const auto& user = UserManager::instance();
    // The number of purchases comes from the money paid. A sum of fractions can come out slightly
    // low, so 2.9999 prices have to round to 3, where cutting off would give 2.
    const int paidFor = static_cast<int>(std::lround(user.statRef().payCash / PaymentLogic::priceList().at(kBundle)));
    int boosterKinds = 0;
    for (const auto& [item, count] : *zun::runData<zun::RDShop>().getGoodsList(kBundle)) {
        if (item == ItemType::Gems) {
            EXPECT_EQ(user.gems(), paidFor * count);
        } else if (isBooster(item)) {
            EXPECT_EQ(user.getUserPropNumber(item), paidFor * count) << "item " << static_cast<int>(item);
            ++boosterKinds;
        }
    }
    // Without a booster in the bundle, the check would compare too little to notice a purchase
    // saved in part.
    EXPECT_GT(boosterKinds, 0);
    return paidFor;
}

class Saves : public testing::Test {
protected:
    drive::Options options(int seed = 0) const {
        auto options = soak::optionsFor(home, seed);
        // No welcome gifts, and no tutorial.
        options.values = {{"UserDefault_IsNewPlayer", "false"}, {"UserDefault_Score", fmt::format("{}_1,", kLevel)}};
        return options;
    }

    // The game lives only within this call, so the home is free again when it returns.
    int bundlesAtNextStart() const {
        drive::Driver game(options());
        game.untilStarted();
        return countWholeBundles();
    }

    void buyOneAndQuit() const {
        drive::Driver game(options());
        game.untilStarted();
        buyBundle(game);
    }

    /// Writes a byte to `receipts` when it has started, and one after each purchase.
    [[noreturn]] void playAndBuyForEver(int seed, int receipts) const {
        drive::Driver game(options(seed));
        drive::BoardPlayer board(game);
        game.play(kLevel);
        board.ready();
        // The byte goes out at the head of the loop, so the first one tells of the start and byte
        // n tells that n - 1 purchases are finished.
        while (::write(receipts, "+", 1) == 1) {
            if (board.isOver()) {
                game.play(kLevel);
                board.ready();
            }
            // A purchase follows even when the board takes no input or has no move, so receipts
            // keep coming.
            if (const auto move = board.takesInput() ? Bot::chooseMove(board.logic()) : std::nullopt)
                game.drag(board.positionOf(move->from), board.positionOf(move->to));
            game.wait(game.whims().below(kLongestTicksBetweenPurchases));
            buyBundle(game);
            cc::UIManager::instance().removePopUpFormByName("tips_pay");
        }
        throw drive::Failure("nobody reads the receipts");
    }

    /// Gives the number of purchases that the game had finished.
    int killAtRandom(engine::RandomStream& luck) const {
        int ends[2] = {};
        // Each process closes the end it does not use. If the parent kept its writing end open,
        // its last read would wait for ever instead of seeing the pipe close when the child dies.
        if (::pipe(ends) != 0) throw drive::Failure("no pipe");
        const engine::FileDescriptor receipts(ends[0]);
        const int seed = luck.next();
        const pid_t child = soak::forkTo([&] {
            ::close(ends[0]);
            playAndBuyForEver(seed, ends[1]);
        });
        ::close(ends[1]);

        // With none to wait for, the blow falls during start-up.
        int received = 0;
        char byte = 0;
        // Waits for 0 to 5 bytes. Three, for example, means that the game has started and finished
        // two purchases. A child that dies early closes the pipe and ends the wait.
        for (const int awaited = luck.below(6); received < awaited && ::read(receipts.get(), &byte, 1) == 1;)
            ++received;
        // The extra delay of less than 40 ms lets the blow fall at any point of a tick or a save.
        std::this_thread::sleep_for(std::chrono::microseconds(luck.below(kLongestMicrosecondsToKill)));
        ::kill(child, SIGKILL);
        const int status = soak::statusOf(child);
        // A child that crashed or gave up on its own must not pass for one that was killed.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It ended by itself: " << status;

        while (::read(receipts.get(), &byte, 1) == 1) ++received;
        // Takes off the byte for the start: four bytes mean three purchases. A child killed before
        // its first byte gives 0, not -1.
        return std::max(received - 1, 0);
    }

    void killAgainAndAgain(int times, int seed) const {
        engine::RandomStream luck(seed);
        int bundles = 0;
        int caughtInPurchase = 0;
        for (int kill = 0; kill < times && !HasFailure(); ++kill) {
            // Purchases add up over the kills, as all games share one home. With 4 from before and
            // 3 new receipts, 7 are finished.
            const int finished = bundles + killAtRandom(luck);
            bundles = bundlesAtNextStart();
            // One more than the receipts tell is right too: the kill can fall after a purchase was
            // saved and before its byte was written.
            EXPECT_THAT(bundles, testing::AnyOf(finished, finished + 1));
            // Looked at after the next start, so a draft that the kill left behind must have been
            // cleared by then.
            EXPECT_THAT(draftsIn(home.path()), IsEmpty()) << "after kill " << kill;
            caughtInPurchase += bundles - finished;
        }
        // Kills that all fell during start-up would prove nothing about purchases.
        EXPECT_GT(bundles, 0);
        EXPECT_THAT(problems.lines(), IsEmpty());
        fmt::print("{} kills, {} purchases, {} of them saved in the very tick of the kill\n", times, bundles,
                   caughtInPurchase);
    }

    support::TempDir home;
    soak::Problems problems;
};

TEST_F(Saves, AKilledGameHoldsEachPurchaseWholeOrNotAtAll) {
    killAgainAndAgain(5, 1);
}

class LongKills : public Saves, public testing::WithParamInterface<int> {};

TEST_P(LongKills, DISABLED_LeaveEachPurchaseWholeOrNotAtAll) {
    killAgainAndAgain(50, GetParam());
}

// Ten seeds of 50 kills make 500 in all.
INSTANTIATE_TEST_SUITE_P(, LongKills, testing::Range(0, 10));

TEST_F(Saves, AFullDiskIsReportedAndDamagesNoEarlierSave) {
    buyOneAndQuit();
    {
        // Held in an optional so that it can be ended by hand below. As a plain local it would
        // outlive `full`, which is declared later, and could still save on a disk with room.
        std::optional<drive::Driver> game(options());
        game->untilStarted();
        const support::FullDisk full;
        buyBundle(*game);
        game.reset();
    }
    EXPECT_THAT(problems.lines(), Contains(HasSubstr("cannot save the game")));

    // The comma makes the disk full first, and the temporary lasts until the whole expression
    // ends, so the game starts while it is full. The outer brackets keep the macro from taking the
    // comma as its own.
    EXPECT_THROW((support::FullDisk(), drive::Driver(options())), drive::Failure);
    // The refusal names the save and the system's own reason, a limit on file sizes being how the disk is full here.
    EXPECT_THAT(problems.lines().back(), AllOf(HasSubstr(home.path("saved.db") + ": "), HasSubstr("File too large")));
    // Only the purchase made before the disk was full is left. The one made on the full disk is
    // not counted.
    EXPECT_EQ(bundlesAtNextStart(), 1);
}

TEST_F(Saves, ASecondGameOnTheSameHomeIsRefusedAndTheFirstPlaysOn) {
    {
        drive::Driver game(options());
        game.untilStarted();
        const support::TempDir folder;
        // The refusal's window is for a player at a display; this reads its line.
        const auto command = fmt::format("SDL_VIDEODRIVER=offscreen '{}' --home '{}' 2>'{}'",
                                         support::buildPath("bin/thistledown"), home.path(), folder.path("log"));
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), EXIT_FAILURE);
        EXPECT_THAT(folder.read("log"), HasSubstr("is in use by another running game"));
        // Buying after the refusal shows that the first game can still save, and the next start
        // must find that purchase.
        buyBundle(game);
    }
    EXPECT_EQ(bundlesAtNextStart(), 1);
}

}  // namespace
