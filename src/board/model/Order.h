#pragma once

/// The goals of a level: what is counted (`OrderKey`), how far it has got (`GameItemOrderData`) and what the target
/// row shows (`Target`).

#include <compare>

#include "board/model/ItemKinds.h"

enum class GameItemOrderType {
    None = 0,
    Piece = 1,
    Special = 2,
    Combination = 3,
    Blocker = 4,
    Other = 5,
    SeaAnimal = 6
};

/// What an order counts. Level files write it as the two numbers joined by "_".
struct OrderKey {
    GameItemOrderType kind = GameItemOrderType::None;
    int subtype = 0;

    friend constexpr auto operator<=>(const OrderKey&, const OrderKey&) = default;
};

namespace order {

constexpr OrderKey pieces(Colour colour) {
    return {GameItemOrderType::Piece, static_cast<int>(colour)};
}

inline constexpr OrderKey kLineBlaster{GameItemOrderType::Special, 1};
inline constexpr OrderKey kWrap{GameItemOrderType::Special, 2};
inline constexpr OrderKey kColourBomb{GameItemOrderType::Special, 3};
inline constexpr OrderKey kButterfly{GameItemOrderType::Special, 4};

inline constexpr OrderKey kLineWithLine{GameItemOrderType::Combination, 1};
inline constexpr OrderKey kWrapWithLine{GameItemOrderType::Combination, 2};
inline constexpr OrderKey kBombWithLine{GameItemOrderType::Combination, 3};
inline constexpr OrderKey kWrapWithWrap{GameItemOrderType::Combination, 4};
inline constexpr OrderKey kBombWithWrap{GameItemOrderType::Combination, 5};  ///< Or with a butterfly.
inline constexpr OrderKey kBombWithBomb{GameItemOrderType::Combination, 6};
inline constexpr OrderKey kButterflyWithButterfly{GameItemOrderType::Combination, 7};
inline constexpr OrderKey kWrapWithButterfly{GameItemOrderType::Combination, 8};
inline constexpr OrderKey kLineWithButterfly{GameItemOrderType::Combination, 9};

inline constexpr OrderKey kSnow{GameItemOrderType::Blocker, 1};
inline constexpr OrderKey kCoin{GameItemOrderType::Blocker, 2};
inline constexpr OrderKey kVenom{GameItemOrderType::Blocker, 3};
inline constexpr OrderKey kSnail{GameItemOrderType::Blocker, 4};
inline constexpr OrderKey kGreyFurball{GameItemOrderType::Blocker, 5};
inline constexpr OrderKey kCrownHit{GameItemOrderType::Blocker, 6};
inline constexpr OrderKey kGoldFloor{GameItemOrderType::Blocker, 7};
inline constexpr OrderKey kRafflesia{GameItemOrderType::Blocker, 8};
inline constexpr OrderKey kIngredient{GameItemOrderType::Blocker, 9};
inline constexpr OrderKey kIce{GameItemOrderType::Blocker, 10};
inline constexpr OrderKey kRafflesiaHit{GameItemOrderType::Blocker, 11};

inline constexpr OrderKey kHoneyPuddle{GameItemOrderType::Other, 3};
inline constexpr OrderKey kSand{GameItemOrderType::Other, 4};
inline constexpr OrderKey kExplorer{GameItemOrderType::Other, 5};
inline constexpr OrderKey kCrown{GameItemOrderType::Other, 6};
inline constexpr OrderKey kMoss{GameItemOrderType::Other, 7};
inline constexpr OrderKey kDigJewel{GameItemOrderType::Other, 8};

inline constexpr OrderKey kSeaAnimal{GameItemOrderType::SeaAnimal, 0};

}  // namespace order

struct GameItemOrderData {
    OrderKey key;
    int needed = 0;
    int done = 0;           ///< May pass `needed`.
    bool finished = false;  ///< Set by the credit that first reaches `needed`, and never cleared.
    bool flyToPanel = true;
    int originalNeeded = 0;

    int remaining() const { return needed > done ? needed - done : 0; }
};

/// One goal of the target row.
struct Target {
    OrderKey key;
    int count = 0;
    bool flyToPanel = true;  ///< Each credit flies an icon from the board to the row.

    friend bool operator==(const Target&, const Target&) = default;
};

/// What is added to an order, and how it was earned.
struct OrderCredit {
    int count = 1;
    int extra = 0;  ///< For the target row: the kind of a sea animal.
    /// The status the item had as it went. It decides whether the credit counts on a board with collect floors.
    GameItemStatusType status = GameItemStatusType::Idle;
};
