#pragma once

#include <map>
#include <memory>

#include "board/model/PlayKinds.h"
#include "board_view/input/Interactions.h"

/// Knows whether the player is playing or aiming a booster, and so which interaction hears the board's touches.
class InteractionController {
public:
    explicit InteractionController(GameBoardView& view);

    BaseInteraction& getCurrentInteraction() const { return *interactions_.at(aimed_); }
    /// `PropId::None` in normal play.
    PropId aimed() const { return aimed_; }

    /// True if the booster is now being aimed. The reshuffle needs no aiming, and is used at once.
    bool onUseProp(PropId id);
    /// These two return to normal play.
    void onUsePropCancel();
    void onInteractionComplete(IntCoord first, IntCoord second = kNoCell);

private:
    void aim(PropId id);

    GameBoardView& view_;
    /// By booster; normal play is `PropId::None`.
    std::map<PropId, std::unique_ptr<BaseInteraction>> interactions_;
    PropId aimed_ = PropId::None;
};
