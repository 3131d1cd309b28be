#pragma once

/// The types, states and phases of action records. See `GameBoardActionDataSet`.

#include <string_view>

/// Which of the three enumerations below a record's type belongs to.
enum class GameActionTargetType { Board = 1, Props = 2, Item = 3 };

/// Records of the swap list.
enum class GameBoardActionType { Swap = 1, SwapBack = 2, Bounce = 3, TapFire = 6 };

/// Records of the booster list.
enum class GamePropsActionType {
    Hammer = 1,
    ForceSwap = 2,
    CrossBlast = 3,
    WrapBlast = 4,
    ColourBlast = 7,
    AddMoves = 9,
    MakeSpecial = 10,
};

enum class GameItemActionType {
    // The destruction-plan list.
    RowBlast = 3,
    ColumnBlast = 4,
    WrapBlast = 5,
    ColourBomb = 6,
    BombWithLine = 8,
    SpreadLine = 9,
    BombWithWrap = 10,
    SpreadWrap = 11,
    BombCleanUp = 12,
    BombWithBomb = 13,
    WrapWithWrap = 16,
    Collide = 18,
    Butterfly = 74,
    ButterflyWithButterfly = 75,
    BombWithButterfly = 76,
    WrapWithButterfly = 77,
    LineWithButterfly = 78,
    SpreadButterfly = 79,

    // The destroy list.
    DestroyPiece = 2,
    StruckByBomb = 7,
    BombPairWave = 14,
    StruckByBombPair = 15,
    BreakIce = 23,
    BreakLock = 24,
    CollectIngredient = 28,
    RemoveGreyFurball = 32,
    DigGround = 38,
    DigJewel = 39,
    ReleaseLamp = 60,
    RemoveSand = 68,
    RemoveHoneyPuddle = 84,
    BreakFence = 85,
    GrowRafflesia = 86,
    GrowDandelion = 87,
    BreakChest = 89,
    RemoveMoss = 91,
    BreakItem = 93,

    // The falling list.
    FallStraight = 19,
    FallDiagonal = 20,
    FallFromProducer = 21,
    FallThroughPortal = 22,

    // The general list.
    Merge = 7,  ///< The number of `StruckByBomb` too: the list tells them apart.
    BombBeam = 17,
    Score = 25,
    ReshuffleFlight = 27,  ///< On the booster list when a booster asked for the reshuffle.
    CrystalChange = 29,
    VenomSpread = 30,
    FurballTransfer = 31,
    BlackFurballStruck = 33,
    BlackFurballShaken = 35,
    BlackCuteBall = 47,
    DestroyArea = 58,
    PlaceLock = 72,
    LayGoldFloor = 73,
    DyeFloor = 80,
    CollectFloor = 81,
    Conveyor = 82,
    FlipFloor = 83,
    DandelionSeeds = 88,
    CrownFlight = 90,
    MossSpread = 92,
    Explore = 94,
    WormHoleSwap = 95,
    BatteryRecharge = 96,
    LampRecharge = 97,
};

enum class ActionState { Created = 1, Running = 2, Finished = 3 };

/// The delay of a record that does not end by its countdown but by a phase that the view writes.
inline constexpr int kWaitForView = 100000;

/// A word that the logic and the view pass each other through a record.
struct ActionPhase {
    std::string_view text;

    friend constexpr bool operator==(const ActionPhase&, const ActionPhase&) = default;
};

namespace phase {

inline constexpr ActionPhase kNone{};
inline constexpr ActionPhase kPass{"Pass"};  ///< The first frame of a blast, a fall or an ingredient's drop.
inline constexpr ActionPhase kOver{"over"};  ///< The view has finished.
inline constexpr ActionPhase kButterflyOver{"Over"};
inline constexpr ActionPhase kHalfOver{"halfover"};
inline constexpr ActionPhase kMoveOver{"moveOver"};
inline constexpr ActionPhase kStep{"step"};
inline constexpr ActionPhase kWaitingForSprite{"waitting"};
inline constexpr ActionPhase kOneHoleReady{"1"};
inline constexpr ActionPhase kSwap{"swap"};
inline constexpr ActionPhase kAttack{"attack"};
inline constexpr ActionPhase kMove{"move"};
inline constexpr ActionPhase kAchieve{"achieve"};
inline constexpr ActionPhase kStart{"start"};
inline constexpr ActionPhase kInit{"init"};
inline constexpr ActionPhase kSpread{"spread"};
inline constexpr ActionPhase kBomb{"bomb"};
inline constexpr ActionPhase kBombTime{"bombTime"};
inline constexpr ActionPhase kAnimal{"kAnimal"};
inline constexpr ActionPhase kWaiting{"waiting"};
inline constexpr ActionPhase kWaiting1{"waiting1"};
inline constexpr ActionPhase kWait1{"wait1"};
inline constexpr ActionPhase kWait2{"wait2"};
inline constexpr ActionPhase kWait3{"wait3"};
inline constexpr ActionPhase kCleanAll{"CleanAll"};
inline constexpr ActionPhase kDoing{"doing"};
inline constexpr ActionPhase kFalling{"Falling"};

}  // namespace phase
