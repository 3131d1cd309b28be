#pragma once

#include "pack/sounds/Signal.h"

namespace pack {

/// Adds to `mix` what a soft-walled room makes of `input`. The room rings for `seconds`; `mix` grows to hold that.
void addReverb(Stereo& mix, const Samples& input, double seconds);

}  // namespace pack
