#pragma once

/// Writes the outcome of a play into the profile, and into `GameData` for the dialogs and the map that follow.
/// Everything that a win earns is the player's in the tick that records it: the dialogs after it only show what was
/// earned, so a game that stops while they play loses nothing.

namespace zun {

struct LevelWin {
    int stars = 0;
    int starsGained = 0;  ///< Over the level's best so far.
    /// One of the first levels, which lead straight back to the map with no dialog.
    bool isTeaching = false;
};

/// Keeps the best score and its stars, gives the life back, opens the next level, and pays the coins for the new stars,
/// which `GameData::winCoins` keeps for "win" to show.
LevelWin recordWin(int levelId, int score);
void recordLoss(int levelId);

}  // namespace zun
