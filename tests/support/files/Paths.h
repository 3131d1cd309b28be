#pragma once

#include <string>
#include <string_view>

namespace support {

/// A path below the repository's root.
std::string sourcePath(std::string_view relative);

/// A path below the build folder: "bin/thistledown-sim", "content".
std::string buildPath(std::string_view relative);

}  // namespace support
