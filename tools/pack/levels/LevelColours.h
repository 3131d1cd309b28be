#pragma once

#include "board/levels/LevelGameData.h"
#include "board/model/ItemKinds.h"
#include "pack/source/Value.h"

namespace pack {

/// "red" and so on.
::Colour pieceColourOf(const Value& word);

/// How many colours are in play, or a list of them. The level file can only say how many: the board takes the colours
/// of the pieces that start with one, and draws the rest. So a list gives a plain piece to each colour that has none.
void readColours(const Value& source, LevelGameData& level);

/// Whether every play of the level has this colour.
bool isAlwaysInPlay(::Colour colour, const LevelGameData& level);

}  // namespace pack
