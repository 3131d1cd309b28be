#pragma once

#include <vector>

#include "board/levels/LevelFault.h"

struct LevelGameData;

/// Finds what would keep a level from being played safely: anything that reaches outside the board, a link
/// without its two ends, too few star scores. Whether the level is any good is the level compiler's concern.
std::vector<LevelFault> checkLevel(const LevelGameData& data);
