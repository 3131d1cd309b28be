#pragma once

/// What an item is, what colour and special it has, and where it stands in the turn.

#include <array>

enum class GameItemType {
    None = 0,
    Piece = 1,
    Snow = 2,
    Coin = 4,
    Crystal = 5,
    Gift = 6,  ///< Plays as a piece. No level makes one.
    Ingredient = 7,
    Venom = 8,
    Balloon = 10,
    DigGround = 11,
    DigJewel = 12,
    Token = 13,  ///< Plays as a piece. No level makes one.
    PoisonBottle = 14,
    BlackCuteBall = 17,
    Bramble = 18,  ///< A lasting blocker that blasts strike. No level makes one.
    Boulder = 20,  ///< A blocker that blasts strike. No level makes one.
    MagicLamp = 22,
    Pillar = 23,  ///< A lasting blocker that nothing strikes. No level makes one.
    HoneyJar = 24,
    TimePiece = 25,
    LastingPiece = 26,  ///< Takes part in matches, which never remove it.
    Rafflesia = 27,
    Explorer = 28,
    ExplorerGoal = 29,
    Butterfly = 30,
    Life = 31,
    Crown = 32,
    Chameleon = 38,
    Battery = 39,
    Gun = 40,
};

/// The colour of a piece.
enum class AnimalTypeConfig { None = 0, Red = 1, Brown = 2, Yellow = 3, Green = 4, Blue = 5, Purple = 6 };
using Colour = AnimalTypeConfig;

inline constexpr int kColourCount = 6;
inline constexpr std::array kColours{Colour::Red,   Colour::Brown, Colour::Yellow,
                                     Colour::Green, Colour::Blue,  Colour::Purple};

/// What a piece does when it goes off. The numbers carry on from the colours, with which they share the bits of a
/// level's "specialAnimalMap".
enum class Special { None = 0, RowBlaster = 7, ColumnBlaster = 8, Wrap = 9, ColourBomb = 10, Butterfly = 11 };

inline constexpr std::array kSpecials{Special::RowBlaster, Special::ColumnBlaster, Special::Wrap, Special::ColourBomb,
                                      Special::Butterfly};

constexpr bool isLineBlaster(Special special) {
    return special == Special::RowBlaster || special == Special::ColumnBlaster;
}

constexpr bool isLineOrWrap(Special special) {
    return isLineBlaster(special) || special == Special::Wrap;
}

/// A colour and a special together, as action records carry them.
struct AnimalType {
    Colour color = Colour::None;
    Special special = Special::None;
};

enum class GameItemStatusType {
    Idle = 0,
    Matched = 1,
    Hit = 2,  ///< By a special, a booster or a board feature.
    Falling = 4,
    FallingFurther = 5,
    Landed = 6,
    BombFiring = 7,  ///< A colour bomb is at work on it.
    Destroyed = 8,
};

/// `isOneOf(item.itemType, GameItemType::Snow, GameItemType::Coin)`
template <typename T, typename... Choices>
constexpr bool isOneOf(T value, Choices... choices) {
    return ((value == choices) || ...);
}
