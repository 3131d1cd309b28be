#pragma once

#include "board/levels/LevelGameData.h"

namespace support {

/// A valid level that nobody designed: any of the five modes, with a random handful of the game's floors, blockers,
/// covers and mechanisms thrown together. The same seed gives the same level everywhere.
LevelGameData randomLevel(int seed);

}  // namespace support
