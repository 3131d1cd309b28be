#pragma once

#include <span>

#include "board/model/IntCoord.h"
#include "board/model/ItemKinds.h"

class GameBoardLogic;

/// The sides of a line blast that lay gold floor, as a record's `goldParam`. Other blasts lay it for any side.
namespace gold {
inline constexpr int kNone = 0;
inline constexpr int kFirstSide = 1;  ///< Left, or up.
inline constexpr int kSecondSide = 2;
inline constexpr int kBothSides = kFirstSide | kSecondSide;
}  // namespace gold

/// How a special goes off.
struct Detonation {
    /// A line or wrap blast is the cell's own special, which is used up, scored and credited. Otherwise the blast
    /// merely starts from that cell.
    bool ownSpecial = true;
    float power = 0;      ///< The score multiplier of its hits; 0 for the special's usual one.
    bool silent = false;  ///< A line blaster gives no points for going off.
    int gold = gold::kNone;
};

/// How a blast strikes a piece.
struct BlastHit {
    float multiplier = 1;
    bool byBlast = true;  ///< It strikes moving items too.
    bool force = false;   ///< Even one that has not come half way into the cell.
    bool silent = false;  ///< It gives no points.
};

enum class BlastResult { Missed = 0, Passed = 1, StoppedByCoin = 2 };

/// Sets specials off, which queues a plan for `DestructionPlanLogic`, and lands the plans' blows on single pieces.
/// A "bird" is a colour bomb.
class BombItemLogic {
public:
    /// Sets off the special of a piece that was matched or hit.
    static Special BombItem(GameBoardLogic& board, IntCoord pos);
    /// Sets off `kind` at a cell and returns it; `None` if the cell is off the board or its special has gone off.
    static Special bombItemToChange(GameBoardLogic& board, IntCoord pos, Special kind, const Detonation& how);
    /// In the ice modes, tells each matched special which cells its match has hit already.
    static void BombByMatch(GameBoardLogic& board);

    static BlastResult tryCoverByBomb(GameBoardLogic& board, IntCoord pos, const BlastHit& hit);
    static void tryCoverByBird(GameBoardLogic& board, IntCoord pos, IntCoord bird, float multiplier);
    /// A colour bomb's whole blow on a target: its floor, the piece, its covers and its neighbours.
    static void strikeBirdTarget(GameBoardLogic& board, IntCoord pos, IntCoord bird, float multiplier);

    /// A colour bomb swapped with a special: sends a flight to each target, and marks it as the bomb's.
    static void setSignOfBombResWithBirdSpread(GameBoardLogic& board, IntCoord bird, Special partner,
                                               std::span<const IntCoord> targets);
    /// Strikes the first marked target, if it is at rest. False once none is left.
    static bool tryBombWithBombRes(GameBoardLogic& board, IntCoord bird, float multiplier);

    /// Two colour bombs: sends a wave over the whole board and returns how many frames it takes.
    static int startBirdBirdWave(GameBoardLogic& board, IntCoord centre, float multiplier, bool gold);
    /// That wave reaching one cell.
    static void tryCoverByBirdBird(GameBoardLogic& board, IntCoord pos, float multiplier, bool gold);
};
