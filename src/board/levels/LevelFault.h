#pragma once

#include <optional>
#include <string>

#include "board/model/IntCoord.h"

/// Something wrong with a level: under which key of the level file, on which cell if it is about one, and what.
struct LevelFault {
    std::string key;
    std::string text;
    std::optional<IntCoord> cell = std::nullopt;
};
