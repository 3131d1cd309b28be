#pragma once

#include <vector>

#include "board/model/IntCoord.h"
#include "board/model/PlayKinds.h"

class BoardMap;
class GameBoardLogic;

/// A swap that would stand: the other cells of its run and then the piece to move, and the step that piece takes.
/// For two specials, just their cells.
struct PossibleMove {
    std::vector<IntCoord> cells;
    IntCoord delta;
};

/// Decides whether two cells may be swapped, and swaps them. The player moves the piece of `from` onto `to`.
/// Without `doSwap` a call is a dry run, which leaves the board as it was. `moves` collects what a call finds.
class SwapItemLogic {
public:
    using Moves = std::vector<PossibleMove>;

    static SwapVerdict canBeSwaped(const BoardMap& board, IntCoord from, IntCoord to);

    /// Whether the swap stands, as a combination of specials or because it makes a run.
    static bool SwapedItemAndMatch(GameBoardLogic& board, IntCoord from, IntCoord to, bool doSwap,
                                   Moves* moves = nullptr);
    /// Whether the swap makes a run. A real one leaves both cells for the next match pass.
    static bool trySwapedMatchItem(GameBoardLogic& board, IntCoord from, IntCoord to, bool doSwap,
                                   Moves* moves = nullptr);

    /// Exchanges two items, whatever comes of it. `recheck` brings the ways of falling up to date if one is a lamp.
    static void swapItemData(GameBoardLogic& board, IntCoord a, IntCoord b, bool recheck);

    /// Every move of the board. A swap that makes a run at both its cells is listed twice.
    static Moves calculatePossibleSwap(GameBoardLogic& board);
};
