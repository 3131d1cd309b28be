#pragma once

#include "pack/sounds/Score.h"
#include "pack/source/Value.h"

namespace pack {

/// Reads one sound of a file in sounds/ (docs/sounds.md).
Score readScore(const Value& sound);

}  // namespace pack
