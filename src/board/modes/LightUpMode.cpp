/*
 * Counts the ice afresh from the cells each time it is asked, so no tally has to be kept in step
 * as layers break. Only the starting total is stored, on the board.
 */
#include "board/modes/LightUpMode.h"

#include "board/GameBoardLogic.h"

void LightUpMode::initModeSpecial(const LevelConfig& config) {
    layIce(config);
    // Has to follow `layIce`, or the total would miss the layers it puts down.
    board().lightUpTotal = checkAllLightCount();
}

bool LightUpMode::reachEndCondition() {
    return MoveMode::reachEndCondition() || reachTarget();
}

bool LightUpMode::reachTarget() const {
    return checkAllLightCount() == 0;
}

std::vector<Target> LightUpMode::getTargetList() const {
    return {{order::kIce, board().lightUpTotal}};
}

std::vector<Target> LightUpMode::remainingTargets() const {
    return {{order::kIce, checkAllLightCount()}};
}

int LightUpMode::checkAllLightCount() const {
    int layers = 0;
    for (const GameBoardData& cell : board().gameBoardMap) {
        if (cell.isUsed) layers += cell.iceLayers();
    }
    return layers;
}
