#include "board/levels/LevelConfig.h"
#include "board/levels/LevelFile.h"
#include "board/sim/Bot.h"
#include "board/sim/Simulation.h"
#include "fuzz/Inputs.h"
#include "fuzz/Targets.h"
#include "support/board/RandomLevel.h"

namespace fuzz {
namespace {

constexpr int kRandomLevels = 20;
constexpr int kMoves = 4;
constexpr int kPlaySeed = 1;
/// A level may be drawn so that its cascades never end. That is a bad level, but no harm to the program.
constexpr int kMostFrames = 30 * kFramesPerSecond;

std::string fileOf(const LevelMapMeta& level) {
    return LevelFile::write({&level, 1});
}

/// The campaign, and levels that throw its features together.
Inputs seeds() {
    Inputs inputs;
    for (LevelMapMeta& level : LevelFile::read(contentFile("data/levels.json")).levels) {
        inputs.push_back(fileOf(level));
        if (const int seed = static_cast<int>(inputs.size()); seed <= 2 * kRandomLevels) {
            level.gameData = support::randomLevel(seed);
            inputs.push_back(fileOf(level));
        }
    }
    return inputs;
}

bool comesToRest(Simulation& play) {
    while (!play.board().takesInput()) {
        if (play.outcome() != Outcome::Playing || play.frames() >= kMostFrames) return false;
        play.step();
    }
    return true;
}

bool run(std::string_view input) {
    const LevelFile::Contents file = LevelFile::read(input);
    if (file.levels.empty()) return false;

    Simulation play(LevelConfig::create(1, file.levels.front().gameData), kPlaySeed);
    if (!play.isPlayable()) return false;
    play.board().onGameInit();
    for (int made = 0; comesToRest(play) && made < kMoves; ++made) {
        if (const auto move = Bot::chooseMove(play.board())) play.board().trySwapItem(move->from, move->to);
    }
    return true;
}

}  // namespace

const Target kLevels{"levels", seeds, run};

}  // namespace fuzz
