#pragma once

#include "pack/sounds/Score.h"
#include "pack/sounds/Signal.h"

namespace pack {

/// Plays a whole score. Every result is brought to the same loudness, plus the score's level, and never clips.
/// An effect ends where it has died away; a loop has exactly its length and runs on smoothly into its own start.
Stereo mixDown(const Score& score);

}  // namespace pack
