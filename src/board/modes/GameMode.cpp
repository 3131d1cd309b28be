/*
 * Holds the steps that modes share: counting the board's tiles, opening the level, failing it,
 * rating the score and laying ice.
 */
#include "board/modes/GameMode.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/flow/StateMachine.h"
#include "board/levels/LevelConfig.h"

void GameMode::initModeSpecial(const LevelConfig& config) {
    for (const auto& row : config.tileGrid) {
        for (const TileMetaData& tile : row) {
            if (!tile.hasProperty(TileConst::NoTile)) ++tileCount_;
        }
    }
}

void GameMode::onGameInit() {
    presentGoal([] {});
    board_.view().animalStartTimeScale();
    board_.stopWaitingOperation();
}

// Play starts only when the panel's animation calls back. `revealBoard` is called unchecked, so a
// caller with nothing to reveal passes an empty lambda, not an empty function.
void GameMode::presentGoal(std::function<void()> revealBoard) {
    board_.screen().playLevelTargetPanelAnim([this, revealBoard = std::move(revealBoard)] {
        board_.setGamePlayStatus(GamePlayStatus::Playing);
        board_.stateMachine->initState();
        revealBoard();
        board_.screen().setAllTouchEnable(false);
        board_.screen().popUpGoal();
    });
}

void GameMode::afterFail() {
    board_.setGamePlayStatus(GamePlayStatus::Failed);
    board_.screen().popupFormFail();
}

// The index of the first target above the score is the number of stars, so targets must ascend.
// With 100, 200 and 300, a score of 200 gives 2.
int GameMode::getScoreStarLevel() const {
    const auto& targets = board_.scoreTargets;
    const auto missed = std::ranges::find_if(targets, [this](int target) { return target > board_.totalScore; });
    return static_cast<int>(missed - targets.begin());
}

void GameMode::layIce(const LevelConfig& config) {
    for (const auto& row : config.tileGrid) {
        for (const TileMetaData& tile : row) board_.cellAt(tile.position()).initLightUp(tile);
    }
}
