#pragma once

#include <optional>

#include "board/model/IntCoord.h"

class GameBoardActionDataSet;
class GameBoardLogic;
struct GameItemData;

/// Where a butterfly flies. A presenter calls `takeOff` when it starts a `Butterfly` plan or the `BreakItem` record of
/// a butterfly piece, and writes the record's closing phase when the flight ends. The landing, which the board plays on
/// that phase, calls `arrive`: a butterfly gives up its claim once, however it is shown.
class ButterflyAim {
public:
    /// The best target, or null: something under an ingredient, else something that an open order wants, else a
    /// blocker, else a piece. Items that another butterfly is flying to are passed over.
    static GameItemData* findAimItem(GameBoardLogic& board);

    /// Claims a target and writes it into the record's `secondPos`. Without one the record ends with no hit.
    static std::optional<IntCoord> takeOff(GameBoardLogic& board, GameBoardActionDataSet& record);
    /// Gives up the claim on the target's cell.
    static void arrive(GameBoardLogic& board, IntCoord target);
};
