#pragma once

#include <string>

#include "board/model/ItemKinds.h"

/// The skin that gives a piece or a blaster its colour.
inline std::string pieceSkin(Colour colour) {
    return "skin_" + std::to_string(static_cast<int>(colour));
}
