#pragma once

#include <string>

#include "board/model/ItemKinds.h"
#include "board/model/TileConst.h"

/// The kind of tile that shows a piece.
constexpr TileConst pieceKind(Special special) {
    switch (special) {
        case Special::RowBlaster: return TileConst::RowBlaster;
        case Special::ColumnBlaster: return TileConst::ColumnBlaster;
        case Special::Wrap: return TileConst::Wrap;
        case Special::ColourBomb: return TileConst::ColourBomb;
        case Special::Butterfly: return TileConst::Butterfly;
        case Special::None: break;
    }
    return TileConst::Piece;
}

/// The skin that gives a piece or a blaster its colour.
inline std::string pieceSkin(Colour colour) {
    return "skin_" + std::to_string(static_cast<int>(colour));
}
