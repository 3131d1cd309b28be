#pragma once

#include <string>

class GameBoardLogic;

namespace support {

/// Whatever is still falling, waiting or out of step on a board between two turns, a line for each. Empty if all is
/// well.
std::string unrestOf(const GameBoardLogic& board);

}  // namespace support
