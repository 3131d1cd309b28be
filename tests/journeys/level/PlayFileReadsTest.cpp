// Once the goal pop-up has closed, a level plays from memory: every file that it shows or plays was read ahead.

#include <fmt/core.h>

#include <memory>

#include "app/scenes/Curtain.h"
#include "board/GameBoardLogic.h"
#include "board/sim/Bot.h"
#include "common/tables/RDPropData.h"
#include "common/tables/RDTeachData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/null/NullAudio.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "journeys/level/GameScreen.h"
#include "player/GameData.h"
#include "player/profile/UserManager.h"

namespace {

using engine::FileSystem;

/// With them, the bot wins each of the levels below that it is meant to win. A level with no seed of its own deals from
/// the clock, so each play starts an hour after the one before, whatever the earlier plays took.
constexpr std::uint64_t kSeed = 0;
constexpr std::int64_t kFirstPlay = 1'767'225'600;  // Midnight UTC, 1 January 2026.
constexpr std::int64_t kHour = 3600;
/// Long enough for the bonus, the result and whatever dialog follows it to have come and settled.
constexpr int kTicksAfterTheEnd = 900;

/// Reads each sound when it is first wanted, as the sound device does. The silent back end only looks for the file.
class ReadingAudio final : public engine::AudioBackend {
public:
    bool load(const std::string& path) override { return FileSystem::instance().read(path).has_value(); }
    void unload(const std::string& path) override { silence_.unload(path); }
    bool start(engine::AudioId id, const std::string& path, engine::Playback playback, float volume) override {
        return silence_.start(id, path, playback, volume);
    }
    void stop(engine::AudioId id) override { silence_.stop(id); }
    void setPaused(engine::AudioId id, bool paused) override { silence_.setPaused(id, paused); }
    void setVolume(engine::AudioId id, float volume) override { silence_.setVolume(id, volume); }
    bool isActive(engine::AudioId id) const override { return silence_.isActive(id); }

private:
    engine::NullAudio silence_;
};

struct Play {
    int level;
    Outcome outcome;
    bool newToTheLevel = false;  ///< Its tutorial, if it has one, is still to be seen.
    bool withBoosters = false;   ///< Chosen before the level, and the hammer during it.
};

class PlayFileReads : public GameScreen {
protected:
    void SetUp() override {
        engine::Audio::instance().setBackend(std::make_unique<ReadingAudio>());
        start();
        // A player can leave the title only once it has loaded everything ahead.
        game().until("cover");
        auto& files = FileSystem::instance();
        files.setReader([this, inner = files.reader()](const std::string& path) {
            if (watching_) readInPlay_.push_back(path);
            return inner ? inner(path) : FileSystem::instance().readStored(path);
        });
    }

    void arrive(const Play& play, int index) {
        auto& user = UserManager::instance();
        user.setTopLevelId(play.level);
        user.setIsFirstTimeEnterGame(false);
        user.setIsFirstMapTeachingComplete(true);
        if (!play.newToTheLevel) seeEveryTutorial();
        if (play.withBoosters) {
            GameData::instance().prevPropSelection = {{PropId::StartMoves, true}, {PropId::StartColourBomb, true}};
            user.setUserPropNumber(zun::runData<zun::RDPropData>().getProp("Order", PropId::Hammer)->stockId, 1);
        }
        engine::Random::seed(kSeed);
        engine::Clock::instance().set(kFirstPlay + index * kHour);
        game().play(play.level);
        game().until("goal");
        game().touch(engine::Viewport::instance().getVisibleRect().centre());
        game().untilClosed("goal");
        watch();
    }

    /// With the hammer, on a piece that the bot would move and so is free to be struck.
    void strikeAPiece() {
        game().until("level_item");
        game().untilClosed("level_item");
        board().ready();
        const IntCoord piece = Bot::chooseMove(board().logic()).value().from;
        tapBooster(PropId::Hammer);
        board().tap(piece);
        game().wait(2);
    }

    /// The bot wins nearly every level, but not with a single move left.
    void leaveOneMove() {
        board().ready();
        board().logic().moveCount = 1;
    }

    static void seeEveryTutorial() {
        for (const auto& [id, teach] : zun::runData<zun::RDTeachData>().getTeachDataMap()) {
            UserManager::instance().setNewTeachList(teach.teachIndex);
        }
    }

    void watch() {
        watching_ = true;
        readsBefore_ = FileSystem::instance().readCount();
    }

    /// Ticks until the game leaves the level for another screen, but no more than `ticks`. That screen may read
    /// what it needs behind the curtain.
    void waitInTheLevel(int ticks) {
        const auto isLeaving = [] {
            return zun::Curtain::isClosingOn(*engine::Director::instance().getRunningScene());
        };
        for (int waited = 0; waited < ticks && !isLeaving(); ++waited) game().wait(1);
    }

    void expectNoReadSinceTheGoal() {
        EXPECT_THAT(readInPlay_, testing::IsEmpty());
        EXPECT_EQ(FileSystem::instance().readCount(), readsBefore_);
        watching_ = false;
        readInPlay_.clear();
    }

private:
    bool watching_ = false;
    std::vector<std::string> readInPlay_;
    std::size_t readsBefore_ = 0;
};

TEST_F(PlayFileReads, NoneInPlayNorInWhatFollowsTheLastMove) {
    const Play plays[] = {
        {.level = 5, .outcome = Outcome::Won, .newToTheLevel = true},
        {.level = 8, .outcome = Outcome::Won},
        {.level = 33, .outcome = Outcome::Won, .withBoosters = true},
        {.level = 15, .outcome = Outcome::Lost},
        {.level = 21, .outcome = Outcome::Won},
        {.level = 34, .outcome = Outcome::Won, .withBoosters = true},
    };
    for (int index = 0; index < static_cast<int>(std::size(plays)); ++index) {
        const Play& play = plays[index];
        SCOPED_TRACE(fmt::format("level {}", play.level));
        arrive(play, index);
        if (play.withBoosters) strikeAPiece();
        if (play.outcome == Outcome::Lost) leaveOneMove();
        EXPECT_EQ(board().playToTheEnd(), play.outcome);
        waitInTheLevel(kTicksAfterTheEnd);
        if (play.outcome == Outcome::Lost && game().isOpen("more5")) {
            game().back();
            waitInTheLevel(kTicksAfterTheEnd);
        }
        expectNoReadSinceTheGoal();
    }
}

}  // namespace
