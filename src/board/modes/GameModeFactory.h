#pragma once

#include <memory>

#include "board/model/PlayKinds.h"
#include "board/modes/GameMode.h"

class GameModeFactory {
public:
    /// The mode that the board's `gameModeId` names, or null if that mode has no rules.
    static std::unique_ptr<GameMode> create(GameBoardLogic& board);
    static bool hasRules(GameModeId mode);
};
