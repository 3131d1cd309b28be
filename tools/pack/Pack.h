#pragma once

#include <string>

#include "pack/core/Output.h"

namespace pack {

/// Compiles a folder of sources into the folder that the game reads. Throws a `Mistake` for the first thing wrong in
/// them, and a `std::runtime_error` for a file that cannot be read or written.
Report compileContent(const std::string& sourceFolder, const std::string& outputFolder);

}  // namespace pack
