#pragma once

#include <set>

#include "board/model/IntCoord.h"

class GameBoardLogic;

/// Whether a blow reaches the floor under a coin.
enum class UnderCoins { No, Yes };

/// The neighbours that a blow on a piece also hits.
enum class Around { Nothing = 0, AboveAndBelow = 1, LeftAndRight = 2, AllSides = 3 };

/// How a special or a booster strikes a cell's covers.
struct Blow {
    float multiplier = 1;
    Around around = Around::Nothing;
    bool gold = false;        ///< It lays gold floor.
    bool silent = false;      ///< Most blockers give no points for it.
    bool keepDigHit = false;  ///< A dig block may be hit again at once.
};

/// Lands the blow of a special or a booster on everything about a cell but its piece: floors, fences, covers,
/// blockers and flowers. `BombItemLogic` strikes the piece. Cells off the board are ignored.
class SpecialCoverLogic {
public:
    /// The flowers that one blast has grown already, by root cell.
    using HitRoots = std::set<IntCoord>;

    /// The floors: sand, honey, moss and, only in the modes that are about it, ice.
    static void specialCoverLightUpAtPos(GameBoardLogic& board, IntCoord pos, float multiplier,
                                         UnderCoins underCoins = UnderCoins::No);
    /// The fences that the blow has reached (see `GameBoardLogic::addItemEffectSide`), the neighbours, the blocker.
    static void specialCoverAtPos(GameBoardLogic& board, IntCoord pos, const Blow& blow);

    static void specialCoverFenceAtPos(GameBoardLogic& board, IntCoord pos, float multiplier);
    /// The same for the four neighbours.
    static void specialCoverAroundFenceAtPos(GameBoardLogic& board, IntCoord pos, float multiplier);
    /// Takes one level off the topmost cover or blocker of the cell.
    static void effectBlockerAt(GameBoardLogic& board, IntCoord pos, const Blow& blow);
    static void doEffectRafflesia(GameBoardLogic& board, IntCoord pos, HitRoots& hitRoots);
};
