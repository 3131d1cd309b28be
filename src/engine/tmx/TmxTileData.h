#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Decodes the text of a tile layer's <data> element. Nothing unless it holds exactly `count` numbers.
std::optional<std::vector<std::uint32_t>> decodeTileData(std::string_view text, std::string_view encoding,
                                                         std::string_view compression, std::size_t count);

}  // namespace engine
