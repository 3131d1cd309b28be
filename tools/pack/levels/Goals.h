#pragma once

#include "board/levels/LevelGameData.h"
#include "pack/source/Value.h"

namespace pack {

/// The orders of a level whose board, colours and supplies have been read: `{red: 20, snow: all}`.
/// A goal that the level cannot meet is a mistake.
void readGoals(const Value& source, LevelGameData& level);

}  // namespace pack
