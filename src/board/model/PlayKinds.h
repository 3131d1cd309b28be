#pragma once

/// The kinds that describe a play of a level as a whole: its mode, its status and its boosters.

#include <array>
#include <string_view>

/// A mode's id is the place of its name in `allGameMode`. Five of them have rules: see `GameModeFactory`.
enum class GameModeId {
    None = 0,
    ClassicMoves = 1,
    Classic = 2,
    DropDown = 3,
    LightUp = 4,
    DigTime = 5,
    DigMove = 6,
    Order = 7,
    DigMoveEndless = 8,
    RabbitWeekly = 9,
    ChristmasEndless = 10,
    SpringFestivalEndless = 11,
    MaydayEndless = 12,
    WorldCup = 13,
    SeaOrder = 14,
    Halloween = 15,
    Boss = 16,
    MoveCollect = 17,
};

inline constexpr std::array<std::string_view, 18> allGameMode{
    "None",           "Classicmoves", "Classic",          "Dropdown",
    "Lightup",        "DigTime",      "DigMove",          "Order",
    "DigMoveEndless", "RabbitWeekly", "ChristmasEndless", "SpringFestivalEndless",
    "MaydayEndless",  "WorldCUP",     "seaOrder",         "halloween",
    "Boss",           "MoveCollect"};

/// Whether the level has ground below the board.
constexpr bool isDigMode(GameModeId mode) {
    return mode == GameModeId::DigTime || mode == GameModeId::DigMove || mode == GameModeId::DigMoveEndless ||
           mode == GameModeId::MaydayEndless || mode == GameModeId::Halloween;
}

/// Whether the level is about breaking ice.
constexpr bool isIceMode(GameModeId mode) {
    return mode == GameModeId::LightUp || mode == GameModeId::SeaOrder;
}

enum class GamePlayStatus {
    NotStarted = 0,
    Playing = 1,
    Ended = 2,  ///< Won with the bonus on its way, or lost with the revive on offer.
    Bonus = 3,  ///< Lasts only inside the call that enters `Ended`.
    Passed = 4,
    Reported = 5,  ///< Passed, and the game screen has been told.
    Failed = 6,
};

/// Booster ids, as the shop and the player's stock know them.
enum class PropId {
    None = 0,
    Reshuffle = 10001,
    ForceSwap = 10002,
    Hammer = 10004,
    CrossBlast = 10005,
    ColourBlast = 10006,
    WrapBlast = 10007,
    StartMoves = 10020,  ///< This and the next three are chosen before the level.
    StartLine = 10021,
    StartColourBomb = 10022,
    StartWrap = 10023,
    SpareReshuffle = 10030,
};

/// The `typeParam` of a `GamePropsActionType::MakeSpecial` record.
enum class StartSpecial { RowBlaster = 34, ColumnBlaster = 35, Wrap = 36, ColourBomb = 37 };

/// Whether two cells may be swapped.
enum class SwapVerdict { No = 0, Yes = 1, Fenced = 2 };
