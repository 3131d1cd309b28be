// GameBoardLogic: building a board from a level.

#include <fmt/core.h>

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/flow/StateMachine.h"
#include "board/hub/GameMapInitialLogic.h"
#include "board/hub/GoldFloorCells.h"
#include "board/levels/LevelConfig.h"
#include "board/levels/LevelMapManager.h"
#include "board/modes/GameModeFactory.h"
#include "board/rules/falling/FallingItemLogic.h"
#include "board/rules/falling/ProductItemLogic.h"

namespace {

constexpr int kMaxAddTime = 9;

/// Gold cannot spread under what never leaves its cell, so those cells start with it.
void gildFixtures(LevelConfig& config) {
    // Levels without gold floor must stay without it.
    if (!config.hasProperty(TileConst::GoldFloor)) return;
    config.addPropertyForPropertys(
        TileConst::GoldFloor, {TileConst::Dandelion, TileConst::PoisonBottle, TileConst::Battery}, kNeverGoldFloor);
}

}  // namespace

GameBoardLogic::GameBoardLogic(BoardServices& services) : services_(services) {}

GameBoardLogic::~GameBoardLogic() = default;

// Gives null, with a line in the log, for a level that cannot be played. The steps build on each
// other: the factory gets nothing but the board, so the mode id is set first, and `initByConfig`
// calls the mode.
std::unique_ptr<GameBoardLogic> GameBoardLogic::create(int levelId, const LevelConfig& config,
                                                       BoardServices& services) {
    // A negative count would become a huge unsigned number in `initColorType`, whose filling loop
    // would then never end.
    if (config.numberOfColours < 1) {
        services.log(fmt::format("level {}: \"numberOfColours\" leaves no colour in play", levelId));
        return nullptr;
    }
    auto board = std::make_unique<GameBoardLogic>(services);
    board->levelId = levelId;
    board->gameModeId = LevelMapManager::getLevelGameModeByName(config.gameModeName);
    board->gameMode = GameModeFactory::create(*board);
    if (!board->gameMode) {
        services.log(fmt::format("level {}: the mode \"{}\" has no rules", levelId, config.gameModeName));
        return nullptr;
    }
    board->initByConfig(config);
    board->stateMachine = StateMachine::create(*board);
    return board;
}

// The level is taken by value because `gildFixtures` adds to it.
void GameBoardLogic::initByConfig(LevelConfig config) {
    // A seed of 0 means that the level has none and the clock supplies it. The seed in use is kept
    // in `randomSeed`.
    randomSeed = config.randomSeed != 0 ? config.randomSeed : static_cast<int>(services_.now());
    randomObject.randSeed(randomSeed);
    balloonFrom = config.balloonFrom;
    // A level that asks for 15 seconds gets 9.
    addTime = std::min(config.addTime, kMaxAddTime);
    moveCount = config.moveLimit;
    scoreTargets = config.scoreTargets;
    roostList = config.roosts;

    // This must come before the tiles are laid, since `init` copies them from `config` to the
    // board.
    gildFixtures(config);
    GameMapInitialLogic::init(*this, config);
    // From here on the steps read the board that `init` has filled, so none of them can move above
    // it.
    FallingItemLogic::preUpdateHelpMap(*this);
    exploreRoad = ExploreRoad::trace(*this);
    gameMode->initModeSpecial(config);
    ProductItemLogic::init(*this, config);
}
