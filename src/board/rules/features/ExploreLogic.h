#pragma once

class GameBoardActionDataSet;
class GameBoardLogic;

enum class ExplorerStep { Attack, Move };

/// The rules behind the explorer's and the life piece's animations, for a presenter to call.
/// The road itself is the board's `exploreRoad`.
class ExploreLogic {
public:
    /// What the explorer does for an `Explore` record that is starting: it attacks whatever bars the next cell.
    static ExplorerStep nextStep(const GameBoardLogic& board);
    /// That step has been played. Moves on along the road if it was a move, and writes the record's cells and its
    /// phase: "attack", "move" or, for the last cell, "achieve".
    static void finishStep(GameBoardLogic& board, GameBoardActionDataSet& record, ExplorerStep step);

    /// Whether a life piece that breaks now has an explorer to fly to.
    static bool wantsLife(const GameBoardLogic& board);
    /// A life piece has flown to the explorer, and earns it a step. Call this before its record is over.
    static void lifeArrives(GameBoardLogic& board);
};
