#pragma once

#include <vector>

#include "board/levels/LevelConfig.h"
#include "board/model/ItemKinds.h"

namespace pack {

/// A level's nine by nine cells, decoded, for the compiler's questions about them.
class LevelCells {
public:
    explicit LevelCells(const LevelGameData& level) : config_(LevelConfig::create(0, level)) {}

    GameModeId mode() const { return config_.gameMode(); }
    /// A position off the board holds nothing.
    TileConst kindAt(IntCoord pos, TileRange family) const;
    bool has(IntCoord pos, TileConst kind) const { return kindAt(pos, {kind, kind}) != TileConst::None; }
    /// `None` where the colour is left to the deal.
    ::Colour colourAt(IntCoord pos) const;

    /// The cells that hold a kind of the family, in scan order.
    std::vector<IntCoord> with(TileRange family) const;
    std::vector<IntCoord> with(TileConst kind) const { return with({kind, kind}); }

private:
    LevelConfig config_;
};

}  // namespace pack
