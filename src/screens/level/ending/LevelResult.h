#pragma once

/// Writes the outcome of a play into the profile, and into `GameData` for the dialogs and the map that follow.

namespace zun {

struct LevelWin {
    int stars = 0;
    int starsGained = 0;  ///< Over the level's best so far.
    /// One of the first levels, which lead straight back to the map with no dialog.
    bool isTeaching = false;
};

/// Keeps the best score and its stars, gives the life back, and opens the next level.
LevelWin recordWin(int levelId, int score);
void recordLoss(int levelId);

}  // namespace zun
