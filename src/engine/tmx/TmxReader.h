#pragma once

#include <optional>
#include <string>

#include "engine/tmx/TmxMap.h"

namespace engine {

/// Reads an orthogonal map of fixed size, with the tile sets that it names. Tile data may be XML, CSV or base64, the
/// last plain or compressed with zlib or gzip. A file that is missing or malformed is reported to MissingAssets.
std::optional<TmxMap> readTmx(const std::string& path);

}  // namespace engine
