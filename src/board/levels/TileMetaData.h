#pragma once

#include <bitset>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/TileConst.h"

class TileMetaData;
using TileGrid = std::vector<std::vector<TileMetaData>>;

/// One cell of a level: where it is, and the set of tile kinds that start on it.
/// The level file writes the set as one decimal number in which bit n stands for kind n.
/// The number 0 is a square that is not part of the board; its set holds only the kind "no tile".
class TileMetaData {
public:
    static constexpr int kBitCount = 384;

    /// A cell with an empty set.
    TileMetaData(int col, int row) : col(col), row(row) {}

    /// Decodes a cell's number, read up to its first character that is no digit. Bits that don't fit are dropped.
    static TileMetaData convertFromBitToTileIndex(std::string_view text, int col, int row);
    /// Decodes a grid of cell numbers; each row keeps its length.
    static TileGrid convertArrayFromBitToTile(const std::vector<std::vector<std::string>>& grid);
    /// Whether a cell's number has at most `kBitCount` bits.
    static bool fits(std::string_view text);

    /// The number that the level file writes for this cell.
    std::string toText() const;

    bool hasProperty(TileConst kind) const;
    bool hasAnyOfProperty(std::initializer_list<TileConst> kinds) const;
    /// `kind` if the set holds it, else `None`.
    TileConst getProperty(TileConst kind) const { return getProperty(kind, kind); }
    /// The lowest kind from `first` to `last` that the set holds, else `None`.
    TileConst getProperty(TileConst first, TileConst last) const;
    TileConst getProperty(TileRange family) const { return getProperty(family.first, family.last); }
    bool hasProperty(TileRange family) const { return getProperty(family) != TileConst::None; }

    void setTileData(TileConst kind) { bits_.set(static_cast<size_t>(kind)); }
    void removeTileData(TileConst kind) { bits_.reset(static_cast<size_t>(kind)); }

    IntCoord position() const { return {row, col}; }

    int col;
    int row;

private:
    void addPropertiesArray(std::string_view binaryDigits);

    std::bitset<kBitCount> bits_;
};
