#pragma once

#include <optional>
#include <string>

namespace engine {

/// Reads a file that ought to be there, and tells MissingAssets if it is not.
std::optional<std::string> readAsset(const std::string& path);

}  // namespace engine
