#pragma once

#include "common/StandyByEnterType.h"

/// The ways out of a play, each a chain of dialogs in which the closing of one opens the next:
///
///     won           the board closes -> the piggy bank, if it gained -> "win"
///     out of moves  a banner -> "more5" -> the revive pack, if the goal is near -> lost
///     lost          "retry" -> the level-start dialog -> the level again
///
/// A dialog that ends the chain, as a bought continue does, clears its own exit callback. One that the content lacks is
/// passed over as if it had been closed at once, so that the play never stands still.

namespace zun {

class UIFormGame;
struct LevelWin;

class LevelEnding {
public:
    explicit LevelEnding(UIFormGame& game) : game_(game) {}

    void passLevel(int score);
    void popupFormRevive();
    void popupFormFail();
    /// Opens the level-start dialog, after a loss or from the pause dialog.
    void offerRestart(StandyByEnterType how);

private:
    void showBank(const LevelWin& win);
    void offerMoves();
    void offerRevivePack();

    UIFormGame& game_;
};

}  // namespace zun
