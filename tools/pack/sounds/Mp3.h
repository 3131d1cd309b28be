#pragma once

#include <string>

#include "pack/sounds/Signal.h"

namespace pack {

enum class Ending { Stops, Loops };

/// An MP3 file whose header tells the decoder to give back exactly these samples, with no silence around them.
std::string encodeMp3(const Stereo& sound, Ending ending);

}  // namespace pack
