// The shipped levels, played in the real game. After a change to levels, rules or the lengths of animations, record
// the seeds again:
//
//     build/bin/test_journeys --gtest_also_run_disabled_tests --gtest_filter='*RecordSeeds'

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "board/GameBoardLogic.h"
#include "common/LevelCatalogue.h"
#include "common/tables/RDPropData.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "player/profile/UserManager.h"
#include "support/files/Paths.h"
#include "support/journey/Journey.h"

namespace {

constexpr int kLevelCount = 60;
constexpr int kLevelsPerTest = 5;
/// The bot wins even the hardest level one time in four, so losing this many in a row is no bad luck.
constexpr int kMostAttempts = 40;

std::string seedFile() {
    return support::sourcePath("tests/journeys/campaign_seeds.txt");
}

std::map<int, int> recordedSeeds() {
    std::map<int, int> seeds;
    std::ifstream file(seedFile());
    for (int level = 0, seed = 0; file >> level >> seed;) seeds[level] = seed;
    return seeds;
}

class Campaign : public support::Journey {
protected:
    /// Opens a level for a player who has just come to it, and so has its tutorial still to see.
    void arriveAt(int level, int seed = 0) {
        preset("UserDefault_TopLevelId", level);
        preset("UserDefault_NewTeach", "");
        start();
        engine::Clock::instance().set(kNow + seed);
        engine::Random::seed(seed);
        startLevel(level);
    }

    /// Plays from `first` on until the bot wins. A recorded seed that has gone stale costs time, but fails no test.
    std::optional<int> findWinningSeed(int level, int first) {
        for (int seed = first; seed < first + kMostAttempts; ++seed) {
            arriveAt(level, seed);
            if (board().playToTheEnd() == Outcome::Won) return seed;
        }
        return std::nullopt;
    }

    /// The score and every cell's colour. No booster leaves them all as they were.
    std::pair<int, std::vector<Colour>> standing() {
        std::vector<Colour> colours;
        for (const GameItemData& item : board().logic().gameItemMap) colours.push_back(item.color);
        return {board().logic().totalScore, colours};
    }

    static const LevelMapMeta& metaOf(int level) { return *LevelCatalogue::instance().getMeta(level); }
};

TEST_F(Campaign, HasEveryLevelWithNoGap) {
    start();
    EXPECT_EQ(LevelCatalogue::instance().levelCount(), kLevelCount);
    for (int level = 1; level <= kLevelCount; ++level) {
        EXPECT_TRUE(LevelCatalogue::instance().isPlayable(level)) << level;
    }
}

TEST_F(Campaign, EverySwapThatATutorialTeachesStands) {
    const std::pair<int, int> swapsByLevel[]{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 1}, {6, 1}, {8, 1}, {9, 1}, {10, 1}};
    for (const auto& [level, swaps] : swapsByLevel) {
        arriveAt(level);
        board().followTutorial();
        board().ready();
        EXPECT_EQ(board().logic().stepCount, swaps) << "level " << level;
    }
}

TEST_F(Campaign, EachBoosterIsTriedOnTheLevelThatUnlocksIt) {
    start();
    const std::vector<zun::Prop> boosters = *zun::runData<zun::RDPropData>().getPropsByMode("Order");
    for (const zun::Prop& booster : boosters) {
        SCOPED_TRACE(booster.name);
        arriveAt(booster.unlockLevel);
        const auto before = standing();
        board().followTutorial();
        game().until([&] { return standing() != before; }, "the booster to act");
        EXPECT_EQ(board().logic().stepCount, 0);
    }
}

TEST_F(Campaign, DISABLED_RecordSeeds) {
    std::string lines;
    for (int level = 1; level <= kLevelCount; ++level) {
        const auto seed = findWinningSeed(level, 0);
        ASSERT_TRUE(seed) << "The bot cannot win level " << level;
        lines += fmt::format("{} {}\n", level, *seed);
    }
    std::ofstream(seedFile()) << lines;
}

class CampaignLevels : public Campaign, public testing::WithParamInterface<int> {};

TEST_P(CampaignLevels, AreWonByTheBotWithAStar) {
    auto seeds = recordedSeeds();
    for (int level = GetParam(); level <= std::min(GetParam() + kLevelsPerTest - 1, kLevelCount); ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        ASSERT_TRUE(findWinningSeed(level, seeds[level]));
        EXPECT_GE(metaOf(level).starsFor(board().logic().totalScore), 1) << "The moves left over are not paid yet.";
        game().until([level] { return UserManager::instance().isLevelPass(level); }, "the win to be recorded");
    }
}

INSTANTIATE_TEST_SUITE_P(Five, CampaignLevels, testing::Range(1, kLevelCount + 1, kLevelsPerTest),
                         [](const auto& first) { return fmt::format("From{}", first.param); });

}  // namespace
