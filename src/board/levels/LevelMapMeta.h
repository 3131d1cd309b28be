#pragma once

#include "board/levels/LevelGameData.h"

/// One entry of the level catalogue: a level's id, its star thresholds and its settings.
struct LevelMapMeta {
    /// Takes the star thresholds from the level's score targets.
    LevelMapMeta(int levelId, LevelGameData gameData);

    /// How many of the three stars a score earns.
    int starsFor(int score) const { return score >= starScore3 ? 3 : score >= starScore2 ? 2 : score >= starScore1; }

    int levelId = 0;
    int starScore1 = 0;
    int starScore2 = 0;
    int starScore3 = 0;
    /// 0 unless the level has exactly four score targets.
    int starScore4 = 0;
    LevelGameData gameData;
};
