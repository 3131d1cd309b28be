/*
 * Names sound files by path: single effects as constants, numbered series as functions that join a
 * number to a fixed stem.
 */
#pragma once

/// The sound files that the board's rules ask for.

#include <string>
#include <string_view>

namespace sound {

inline constexpr std::string_view kHint = "sounds/battle_hint.mp3";
inline constexpr std::string_view kSeaAnimalCollected = "sounds/battle_tarot_collect.mp3";
inline constexpr std::string_view kIce = "sounds/battle_ice.mp3";
inline constexpr std::string_view kSwapFailed = "sounds/battle_nochange.mp3";
inline constexpr std::string_view kBigBomb = "sounds/battle_bomb_big.mp3";

// The number goes in unpadded, so 3 gives `sounds/battle_normal_hit3.mp3`. The string belongs to
// the caller and must outlive a view of it.
inline std::string match(int number) {
    return "sounds/battle_normal_hit" + std::to_string(number) + ".mp3";
}

inline std::string praise(int number) {
    return "music/combo_" + std::to_string(number) + ".mp3";
}

inline std::string landing(int number) {
    return "sounds/battle_normal_land" + std::to_string(number) + ".mp3";
}

}  // namespace sound
