#pragma once

#include <functional>
#include <string_view>

#include "board/model/IntCoord.h"
#include "board/model/Order.h"

/// The game screen, as the board sees it: the counters and target row around the board, and the dialogs that open
/// and close a level. A `Done` belongs to the board: call it once, and not after the board has gone.
///
/// The defaults show nothing and finish at once: they serve a board that has no screen.
class BoardScreen {
public:
    using Done = std::function<void()>;

    virtual ~BoardScreen() = default;

    /// Fills the target row from `GameBoardLogic::getTargetList`.
    virtual void playLevelTargetPanelAnim(Done done) { done(); }
    /// Pops up the "goal" dialog with the targets of the row. Closing it gives the player the board.
    virtual void popUpGoal() {}
    /// Switches the pause button, the board's touches and the booster bar together.
    virtual void setAllTouchEnable(bool) {}

    virtual void refreshScore() {}
    virtual void setMoveOrTimeCountCallback(int /*moves*/) {}
    /// The same, as the bonus counts the moves away.
    virtual void setMoveCountCallback(int /*moves*/) {}
    virtual void playRemainFiveMoveEffect() {}
    /// An order was credited at `from`, a point of the board view's space. `extra` is the kind of a sea animal, or
    /// the picture of an ingredient.
    virtual void setTargetNumber(OrderKey, int /*remaining*/, BoardPoint /*from*/, int /*extra*/) {}
    /// Praises a long combo in the middle of the screen, with an animation of the skeleton "combo" over particles.
    virtual void playComboPraise(std::string_view /*animation*/, std::string_view /*particles*/) {}
    /// The reshuffle banner.
    virtual void playRefreshEffect() {}

    /// The level is won: plays the banner.
    virtual void showBonusTime(Done done) { done(); }
    /// Called once a play.
    virtual void passLevel(int /*score*/) {}

    /// The level is lost, but more moves could save it.
    virtual void popupFormRevive() {}
    /// The level is lost beyond saving: the fail form, with no revive.
    virtual void popupFormFail() {}
    /// Flies the moves of a revive to the counter. If the animation cannot be made, `done` is called all the same.
    virtual void playReviveFlight(Done done) { done(); }
    /// Shows and applies the boosters that came with a revive, if any did.
    virtual void usePrevProp(Done done) { done(); }
};
