#pragma once

#include <string>

#include "board/model/IntCoord.h"
#include "board/sim/BoardReport.h"
#include "engine/base/Geometry.h"

class GameBoardView;

namespace drive {

class Driver;

/// Plays the level that is on screen, by touches alone. It keeps nothing, so make one whenever it is needed.
class BoardPlayer {
public:
    explicit BoardPlayer(Driver& driver) : driver_(driver) {}

    /// Dismisses the goal pop-up, and ticks until the board, or the tutorial over it, takes input.
    void ready();
    /// A drag from one cell to another. Ticks until the board takes input again or play ends.
    void swap(IntCoord from, IntCoord to);
    void tap(IntCoord cell);
    /// Does what the tutorial asks until it is over.
    void followTutorial();
    /// Makes the `Bot`'s moves, following any tutorial, until the level is won or lost. A booster that earlier touches
    /// left aimed is put back first. The bonus, and the form that tells the result, are still to come.
    Outcome playToTheEnd();

    bool isOnScreen() const;
    /// These fail if no level is on screen. The board takes no input while a pop-up that closes by itself, or a
    /// curtain, covers it.
    bool takesInput() const;
    bool isOver() const;
    GameBoardLogic& logic() const;
    engine::Vec2 positionOf(IntCoord cell) const;
    /// See `boardToJson`.
    std::string report() const;

private:
    GameBoardView& view() const;
    bool isUnderPassingForm() const;
    static bool isTutorialUnderPopUp();
    void awaitTurn();
    void takeTutorialStep();
    /// A point where a touch is on no cell.
    engine::Vec2 besideTheBoard() const;
    /// As a player does: with a touch beside the board.
    void putBackAimedBooster();
    /// What may keep a drag from being a move: the forms that are open, a booster that is aimed, a tutorial.
    std::string inputState() const;
    void makeBotMove();

    Driver& driver_;
};

}  // namespace drive
