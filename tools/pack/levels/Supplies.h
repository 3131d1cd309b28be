#pragma once

#include "board/levels/LevelGameData.h"
#include "board/model/TileConst.h"
#include "pack/source/Value.h"

namespace pack {

/// What enters a level's board during play: its "drops", its "spouts" and its dandelions' "seeds".
void readSupplies(const Value& source, LevelGameData& level);

/// Whether a drop or a spout brings something of this family.
bool isSupplied(TileRange family, const LevelGameData& level);

}  // namespace pack
