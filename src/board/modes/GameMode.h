#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "board/model/IntCoord.h"
#include "board/model/Order.h"

class GameBoardLogic;
class LevelConfig;

/// Why a level was lost with moves in hand.
namespace fail_reason {
inline constexpr std::string_view kVenom = "venom";      ///< No venom is left for the order that wants it.
inline constexpr std::string_view kRefresh = "refresh";  ///< No reshuffle gives the player a move.
}  // namespace fail_reason

/// What the player must do to win, and when the level is over: a set of hooks that the board calls at fixed moments.
class GameMode {
public:
    explicit GameMode(GameBoardLogic& board) : board_(board) {}
    virtual ~GameMode() = default;

    /// Once, when the board has been filled.
    virtual void initModeSpecial(const LevelConfig& config);
    /// When the game screen starts the level.
    virtual void onGameInit();
    virtual void update(float /*seconds*/) {}

    /// For both cells of a swap that stood, and for a cell where an item has come to rest.
    /// True means that the mode took the item away.
    virtual bool afterSwap(IntCoord) { return false; }
    virtual bool afterStable(IntCoord) { return false; }
    virtual void useMove() {}

    /// Asked at the end of each turn.
    virtual bool reachEndCondition() { return false; }
    /// Whether a level that ends now is won.
    virtual bool reachTarget() const { return getScoreStarLevel() > 0; }
    /// The level is over and the target was missed. By default it is lost for good.
    virtual void afterFail();
    virtual bool canChangeMoveToStripe() const { return true; }

    /// The goals for the target row.
    virtual std::vector<Target> getTargetList() const = 0;
    /// Every goal of the level, met or not, with what is left of it at this moment.
    virtual std::vector<Target> remainingTargets() const { return getTargetList(); }

    /// The stars that the score has earned.
    int getScoreStarLevel() const;

    /// Ends the level at the end of this turn, whatever `reachEndCondition` would say.
    bool forceEnd = false;
    std::string_view failReason;

protected:
    GameBoardLogic& board() const { return board_; }
    /// The cells that are part of the board, as counted by this class's `initModeSpecial`.
    int tileCount() const { return tileCount_; }
    /// Fills the target row, sets the board going and shows the goal dialog over it.
    void presentGoal(std::function<void()> revealBoard);
    /// Covers the cells with the ice of the light-up and sea modes.
    void layIce(const LevelConfig& config);

private:
    GameBoardLogic& board_;
    int tileCount_ = 0;
};
