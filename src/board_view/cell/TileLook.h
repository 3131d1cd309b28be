#pragma once

#include <optional>

#include "board/model/ItemKinds.h"
#include "board/model/TileConst.h"
#include "tiles/ItemSpriteType.h"

struct GameBoardData;
struct GameItemData;

/// What one layer of a cell shows, in the terms of the tile factory. It is worked out from the board's records alone,
/// so comparing two looks tells whether a sprite has to be replaced.
struct TileLook {
    TileConst kind = TileConst::None;
    Colour colour = Colour::None;
    /// A level, a charge or a variant that the kind does not tell.
    std::optional<int> param;

    static TileLook of(ItemSpriteType layer, const GameBoardData& cell, const GameItemData& item);

    bool operator==(const TileLook&) const = default;

    bool empty() const { return kind == TileConst::None && !param; }
    /// The board has already taken it away, or not yet brought it, and a record is playing that.
    bool isInTransition() const;
    /// Whether the two differ in their levels at most. Levels are a sprite's own business: it lowers them as it breaks.
    bool isSameThing(const TileLook& other) const;
};
