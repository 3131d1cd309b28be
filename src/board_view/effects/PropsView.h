#pragma once

#include <functional>

#include "board/model/IntCoord.h"

class GameBoardView;

/// The boosters' animations. Those of the four that are aimed at one cell are named by the table of boosters.
/// The board counts the frames to a booster's effect by itself; only the swap waits for its animation.
class PropsView {
public:
    static void playHammerAnimation(GameBoardView& view, IntCoord cell);
    static void playCrossAnimation(GameBoardView& view, IntCoord cell);
    static void playWrapAnimation(GameBoardView& view, IntCoord cell);
    static void playColorAnimation(GameBoardView& view, IntCoord cell);
    /// A booster that was chosen before the level turns a piece into a special.
    static void playChangeAnimation(GameBoardView& view, IntCoord cell);
    /// `exchange` is called once, when the two neighbours are to change places.
    static void playSwapAnimation(GameBoardView& view, IntCoord first, IntCoord second, std::function<void()> exchange);
    /// Tells the player that the booster is of no use on this cell.
    static void playDisableAnimation(GameBoardView& view, IntCoord cell);
};
