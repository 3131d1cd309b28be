#pragma once

#include <memory>

#include "board/model/PlayKinds.h"
#include "board/modes/GameMode.h"

/// Turns the mode that a level names into the rules that decide when it is won or lost. Of the modes that the
/// catalogue knows, only those with rules here can be played.
class GameModeFactory {
public:
    /// The mode that the board's `gameModeId` names, or null if that mode has no rules.
    static std::unique_ptr<GameMode> create(GameBoardLogic& board);
    static bool hasRules(GameModeId mode);
};
