#pragma once

#include <functional>

class GameBoardLogic;

/// Finds out whether the player has a move left, and reshuffles the plain pieces so that there is one
/// and no run is ready-made. All draws come from the board's seeded source.
class RefreshItemLogic {
public:
    static constexpr int kAllRows = -1;

    /// True when no swap that starts in the first `rows` rows does anything.
    static bool checkNeedRefresh(GameBoardLogic& board, int rows = kAllRows);

    /// Rearranges the model, or leaves it untouched and returns false. A moved piece still records the cell
    /// it came from until `runRefreshAction`.
    static bool tryRefresh(GameBoardLogic& board);

    /// Queues a flight for every moved piece and returns how many. A booster's flights go on the booster
    /// list; the others go on the general list and each calls `done`.
    static int runRefreshAction(GameBoardLogic& board, bool asProp, const std::function<void()>& done);
};
