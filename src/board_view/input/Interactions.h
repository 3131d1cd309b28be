#pragma once

/// What a touch on the board means: a swap in normal play, and something else for each booster that is being aimed.
/// Points are in the space of the board view's parent.

#include "board/model/IntCoord.h"
#include "engine/base/Geometry.h"

class GameBoardLogic;
class GameBoardView;
class InteractionController;

class BaseInteraction {
public:
    BaseInteraction(GameBoardView& view, InteractionController& controller) : view_(view), controller_(controller) {}
    virtual ~BaseInteraction() = default;

    /// It is no longer the current one, and forgets the touch that it was following.
    virtual void onExit() {}
    virtual void handleTouchBegin(engine::Vec2 point) = 0;
    virtual void handleTouchMove(engine::Vec2) {}
    virtual void handleTouchEnd(engine::Vec2) {}

protected:
    GameBoardView& view_;
    InteractionController& controller_;
};

/// A drag from a piece. It is complete as soon as it enters a cell that the piece can be swapped with.
class NormalSwapInteraction : public BaseInteraction {
public:
    using BaseInteraction::BaseInteraction;

    void onExit() override { letGo(); }
    void handleTouchBegin(engine::Vec2 point) override;
    void handleTouchMove(engine::Vec2 point) override;
    void handleTouchEnd(engine::Vec2) override { letGo(); }

private:
    void letGo();

    IntCoord pressed_ = kNoCell;
};

/// A booster that is aimed with one touch. A touch beside the board cancels it.
class CellBoosterInteraction : public BaseInteraction {
public:
    using Test = bool (GameBoardLogic::*)(IntCoord) const;

    CellBoosterInteraction(GameBoardView& view, InteractionController& controller, Test canUse)
        : BaseInteraction(view, controller), canUse_(canUse) {}

    void handleTouchBegin(engine::Vec2 point) override;

private:
    Test canUse_;
};

/// The swap booster: a drag between any two neighbours that can be moved.
class ForceSwapInteraction : public BaseInteraction {
public:
    using BaseInteraction::BaseInteraction;

    void onExit() override { first_ = kNoCell; }
    void handleTouchBegin(engine::Vec2 point) override;
    void handleTouchMove(engine::Vec2 point) override;

private:
    IntCoord first_ = kNoCell;
    /// The cell that the drag is over, so that a refusal is shown once and not for every move within it.
    IntCoord last_ = kNoCell;
};
