#pragma once

/// What the booster bar does on the game screen. A tap opens the shop if the player has none of that booster, and
/// otherwise hands it to the board; while it is aimed, all is dark but the board and the booster's button. It leaves
/// the stock only when the board has accepted it.
///
/// A booster that a tutorial has the player pick is free. On the level that unlocks a booster a finger points at it,
/// while no tutorial runs and until it has been used.

#include <string_view>

#include "screens/level/boosters/PropItemPanel.h"

namespace zun {

class UIFormGame;

class BoosterControl {
public:
    explicit BoosterControl(UIFormGame& game);

    PropItemPanel& bar() const { return *bar_; }
    void setTouchEnable(bool enable);

    /// Takes the mask down, if it is up.
    void clearBlackBottom();
    /// The board has accepted this booster.
    void charge(PropId id);

private:
    void pick(const Prop& prop);
    void drawBlackBottom(PropId id);
    void enableButtons(bool enable);

    UIFormGame& game_;
    std::string_view modeName_;
    engine::RefPtr<PropItemPanel> bar_;
    bool isEnabled_ = false;
    PropId newBooster_ = PropId::None;
    PropId freeBooster_ = PropId::None;
};

}  // namespace zun
