#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tmx/TmxMap.h"

namespace engine {

/// Reads an orthogonal map of fixed size, with the tile sets that it names. Tile data may be XML, CSV or base64, the
/// last plain or compressed with zlib or gzip. A file that is missing or malformed is reported to MissingAssets.
std::optional<TmxMap> readTmx(const std::string& path);

/// The colour that the editor was told to show as clear in a picture, from the image's `trans`: six hexadecimal digits
/// as the editor writes them ("ff00ff"), or with a leading '#'. Nothing if the text is not that.
std::optional<std::uint32_t> keyColourFrom(std::string_view trans);

}  // namespace engine
