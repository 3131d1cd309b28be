#pragma once

#include "board/levels/LevelGameData.h"
#include "pack/source/Value.h"

namespace pack {

/// One level from its YAML, put through every check.
LevelGameData readLevel(const Value& source);

}  // namespace pack
