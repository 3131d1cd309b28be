/*
 * Converts cells between the level file's decimal numbers and sets of tile kinds, where bit n of
 * the number stands for kind n. The numbers may be too long for built-in integers, so they pass
 * through `BigIntTools` as text. A number without any set bit is a hole, which is kept as the kind
 * `NoTile`.
 */
#include "board/levels/TileMetaData.h"

#include <algorithm>

#include "board/levels/BigIntTools.h"

namespace {

constexpr int kDecimal = 10;
constexpr int kBinary = 2;

/// The base-2 digits of a cell's number, the highest first.
std::string binaryDigitsOf(std::string_view text) {
    return BigIntTools::bigInt2str(BigIntTools::str2bigInt(text, kDecimal), kBinary);
}

}  // namespace

TileMetaData TileMetaData::convertFromBitToTileIndex(std::string_view text, int col, int row) {
    TileMetaData cell(col, row);
    cell.addPropertiesArray(binaryDigitsOf(text));
    return cell;
}

TileGrid TileMetaData::convertArrayFromBitToTile(const std::vector<std::vector<std::string>>& grid) {
    TileGrid cells(grid.size());
    for (int row = 0; row < std::ssize(grid); ++row) {
        for (int col = 0; col < std::ssize(grid[row]); ++col) {
            // Rows may differ in length, and each cell is told its own column and row.
            cells[row].push_back(convertFromBitToTileIndex(grid[row][col], col, row));
        }
    }
    return cells;
}

// Without leading zeros, a number has at least as many binary digits as decimal ones, so the
// length test turns away none that would fit.
bool TileMetaData::fits(std::string_view text) {
    // The first test spares an absurdly long number the conversion.
    return text.size() <= kBitCount && binaryDigitsOf(text).size() <= kBitCount;
}

std::string TileMetaData::toText() const {
    // A hole is written as "0" whatever other bits it holds.
    if (hasProperty(TileConst::NoTile)) return "0";
    // Bit 0 means nothing in the file, so it can keep a cell without kinds from reading as a hole.
    if (bits_.none()) return "1";
    // `to_string` puts the highest bit first, as base 2 expects: bits 1 and 2 give ...110, written
    // as "6".
    return BigIntTools::bigInt2str(BigIntTools::str2bigInt(bits_.to_string(), kBinary), kDecimal);
}

bool TileMetaData::hasProperty(TileConst kind) const {
    // `getProperty` asks this method about each kind in the range, so `Nothing` itself must stay
    // outside it.
    if (kind == TileConst::Nothing) return getProperty(TileConst::Piece, TileConst::Last) == TileConst::None;
    const auto bit = static_cast<size_t>(kind);
    // A negative kind has become a huge index by now, so this one test rejects it too.
    return bit < bits_.size() && bits_[bit];
}

bool TileMetaData::hasAnyOfProperty(std::initializer_list<TileConst> kinds) const {
    return std::ranges::any_of(kinds, [this](TileConst kind) { return hasProperty(kind); });
}

// The lowest kind that the cell holds from `first` to `last`, both included.
TileConst TileMetaData::getProperty(TileConst first, TileConst last) const {
    for (TileConst kind = first; kind <= last; kind = kind + 1) {
        if (hasProperty(kind)) return kind;
    }
    return TileConst::None;
}

void TileMetaData::addPropertiesArray(std::string_view binaryDigits) {
    const size_t count = std::min(binaryDigits.size(), bits_.size());
    // The last digit is bit 0: "110" sets bits 1 and 2 and clears bit 0. Digits beyond the set's
    // size are dropped.
    for (size_t bit = 0; bit < count; ++bit) bits_[bit] = binaryDigits[binaryDigits.size() - 1 - bit] != '0';
    // Comes after the loop to override what the digits put in this bit. It looks at all digits,
    // even dropped ones.
    bits_[static_cast<size_t>(TileConst::NoTile)] = binaryDigits.find('1') == std::string_view::npos;
}
