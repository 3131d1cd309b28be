#pragma once

#include <vector>

#include "board/model/IntCoord.h"

class GameBoardLogic;

/// What a match does besides removing its pieces: it hits the floors under them, their locks and fences, and the
/// blockers next to them; it spreads gold floor, scores and raises the combo.
/// A blast hits the same things by slightly different rules: see `SpecialCoverLogic`.
class MatchCoverLogic {
public:
    /// What one match group holds and has hit.
    struct GroupTally {
        int id = 0;
        IntCoord mergePos;
        int pieces = 0;
        /// The points that the combo does not multiply.
        int flatScore = 0;
        bool touchesGold = false;
    };
    /// In the order in which a scan of the board meets the groups.
    using Tallies = std::vector<GroupTally>;

    /// Marks the cells that the pass's groups reach, hits their floors and fences, and scores each group.
    static Tallies signEffectByMatchHelpMap(GameBoardLogic& board);
    /// Hits the marked cells and raises the combo.
    static void doEffectByMatchHelpMap(GameBoardLogic& board, const Tallies& groups);
};
