#pragma once

/// Whatever a player can be given, by its id in the item table. A booster's id is also its stock id: the one under
/// which the profile counts it. The board knows boosters by other numbers, `PropId`; `zun::Prop` has both.
enum class ItemType {
    Gems = 0,
    Coins = 1,
    FirstBooster = 2,  ///< 2 and 3 can be held, but no booster has them yet.
    RainbowWand = 4,
    Mallet = 5,
    Swap = 6,
    Pinwheel = 7,
    StartMoves = 8,  ///< This and the next two are chosen before a level.
    StartBlasters = 9,
    StartColourBomb = 10,
    UnlimitedLives = 11,  ///< Counted in minutes.
    Crosswind = 13,
    BurrBomb = 14,
};

constexpr bool isBooster(ItemType item) {
    return (item >= ItemType::FirstBooster && item <= ItemType::StartColourBomb) || item == ItemType::Crosswind ||
           item == ItemType::BurrBomb;
}
