/*
 * Takes the star thresholds from the member `gameData`, since the parameter has already been moved
 * from.
 */
#include "board/levels/LevelMapMeta.h"

LevelMapMeta::LevelMapMeta(int levelId, LevelGameData data) : levelId(levelId), gameData(std::move(data)) {
    const auto& targets = gameData.scoreTargets;
    // With fewer than three targets, all thresholds stay 0.
    if (targets.size() < 3) return;
    starScore1 = targets[0];
    starScore2 = targets[1];
    starScore3 = targets[2];
    if (targets.size() == 4) starScore4 = targets[3];
}
