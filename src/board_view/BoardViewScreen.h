#pragma once

#include <string>

#include "board/model/ItemKinds.h"
#include "board/model/PlayKinds.h"
#include "board/ports/BoardScreen.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// The game screen, as the board view sees it: all that the board asks of it, and the booster bar's side of aiming.
/// The combo praise and the flight of a revive are played here, on the screen's own node.
class BoardViewScreen : public BoardScreen {
public:
    /// The tag of the praise on `screenNode`, for whoever must wait until it has gone.
    static constexpr int kPraiseTag = 15;
    /// The z-order of the effects on `screenNode`.
    static constexpr int kOverEverything = 10000;

    /// The node that covers the screen, for the effects that are larger than the board.
    virtual engine::Node& screenNode() = 0;
    /// In world space.
    virtual engine::Vec2 moveCounterPosition() const = 0;

    /// Aiming has ended, however it ended: takes the dark mask down. It may not be up.
    virtual void clearBlackBottom() = 0;
    /// The board has accepted a booster: takes it from the player's stock.
    virtual void usePropCallBack(PropId id) = 0;
    /// The booster of extra moves takes effect.
    virtual void playAddMoveEffect() = 0;
    /// A text that floats up and removes itself, for the view to place over a cell. Its outline takes the colour of the
    /// item that it tells of, if that is a piece. May be null.
    virtual engine::Node* createFloatingText(const std::string& text, GameItemType about, Colour colour) = 0;

    void playComboPraise(std::string_view animation, std::string_view particles) override;
    void playReviveFlight(Done done) override;
};
