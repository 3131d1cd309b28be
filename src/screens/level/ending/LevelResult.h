#pragma once

#include <optional>

/// Writes the outcome of a play into the profile, and into `GameData` for the dialogs and the map that follow.
/// Everything that a win earns is the player's in the tick that records it: the dialogs after it only show what was
/// earned, so a game that stops while they play loses nothing.

namespace zun {

/// What the win dropped into the piggy bank, for "bank_get" to show.
struct BankFilling {
    int gemsBefore = 0;
    /// The bank came with this win.
    bool isFirstOpening = false;
};

struct LevelWin {
    int stars = 0;
    int starsGained = 0;  ///< Over the level's best so far.
    /// One of the first levels, which lead straight back to the map with no dialog.
    bool isTeaching = false;
    /// Nothing if the bank took no gems.
    std::optional<BankFilling> bank;
};

/// Keeps the best score and its stars, gives the life back, opens the next level, and pays for the new stars: coins,
/// which `GameData::winCoins` keeps for "win" to show, and gems in the piggy bank.
LevelWin recordWin(int levelId, int score);
void recordLoss(int levelId);

}  // namespace zun
