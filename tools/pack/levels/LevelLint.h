#pragma once

#include <vector>

#include "board/levels/LevelFault.h"

struct LevelGameData;

namespace pack {

/// Finds what the game would accept but no designer can have meant: an open belt, a road that leads nowhere, a mode
/// with nothing to win it by. The level must have passed `checkLevel`.
std::vector<LevelFault> lintLevel(const LevelGameData& level);

}  // namespace pack
