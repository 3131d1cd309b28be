#pragma once

#include "board/model/ActionKinds.h"
#include "board/model/IntCoord.h"
#include "board/model/ItemKinds.h"

class GameBoardActionDataSet;
class GameBoardLogic;

/// The score multipliers of the hits of combinations and boosters.
namespace power {
inline constexpr float kBombWithPiece = 2.5f;
inline constexpr float kBombWithLine = 4;
inline constexpr float kBombWithWrap = 4.5f;
inline constexpr float kBombWithButterfly = 4.5f;
inline constexpr float kBombWithBomb = 5;
inline constexpr float kLineWithLine = 3;
inline constexpr float kWrapWithLine = 3.5f;
inline constexpr float kCarriedByButterfly = 4;
inline constexpr float kBooster = 1;
}  // namespace power

/// Runs the destruction plans: specials going off, frame by frame. The board does not come to rest while one exists.
///
/// In a plan's record, `firstPos` is where it acts and `secondPos` its partner or target; `animalType.color` and
/// `secondColour` are the colours of its specials, and `floatParam` multiplies the score of its hits. `intParam` is the
/// colour that a colour bomb takes (0 to choose), or the `Special` that a bomb spreads or a butterfly carries.
///
/// A presenter starts every plan, and answers two: `Collide` with `phase::kOver`, and `Butterfly` with
/// `phase::kButterflyOver` after the flight that `ButterflyAim` describes.
class DestructionPlanLogic {
public:
    /// Countdowns, in frames. A blast lasts for its countdown; the others end themselves well before theirs.
    static constexpr int kBlastFrames = 30;
    static constexpr int kFlightFrames = 3000;
    static constexpr int kPairFrames = 10000;
    /// From one target of a colour bomb's spread to the next.
    static constexpr int kFramesBetweenFlights = 5;

    /// One frame of every plan. Returns whether there was one.
    static bool update(GameBoardLogic& board);

    /// Queues the blast of a row blaster, a column blaster or a wrap.
    static GameBoardActionDataSet& addBlast(GameBoardLogic& board, Special kind, IntCoord centre, Colour colour,
                                            float multiplier);
    /// Queues any plan.
    static GameBoardActionDataSet& addPlan(GameBoardLogic& board, GameItemActionType type, int frames, float multiplier,
                                           IntCoord first, IntCoord second = kNoCell);
};
