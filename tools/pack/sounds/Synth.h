#pragma once

#include "pack/sounds/Score.h"
#include "pack/sounds/Signal.h"

namespace pack {

/// One note at full gain, from its attack to the end of its release.
Samples playNote(const Voice& voice, const Note& note);

}  // namespace pack
