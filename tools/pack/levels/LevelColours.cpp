/*
 * Settles how many colours a level has and sees to it that each listed one turns up. `readColours`
 * writes the count and, for a list, also gives plain pieces a starting colour in the level's
 * animal map. `isAlwaysInPlay` then tells the goal and battery checks whether a colour is certain,
 * so it must not be asked before the count is set.
 */
#include "pack/levels/LevelColours.h"

#include <algorithm>
#include <set>

#include "board/levels/drawing/DrawnCell.h"
#include "board/levels/drawing/Marks.h"
#include "pack/levels/LevelCells.h"

namespace pack {
namespace {

constexpr int kFewestColours = 3;

std::set<::Colour> presetColours(const LevelCells& cells) {
    std::set<::Colour> colours;
    for (IntCoord pos : cells.with(TileConst::Piece)) colours.insert(cells.colourAt(pos));
    // `None` comes from pieces left to the deal and would otherwise count as a colour.
    colours.erase(::Colour::None);
    return colours;
}

/// False if no piece is left to take it.
bool presetOnePiece(::Colour colour, LevelGameData& level) {
    // Decoded afresh on each call, so pieces coloured by earlier calls are seen as taken and as
    // neighbours.
    const LevelCells cells(level);
    for (IntCoord pos : cells.with(TileConst::Piece)) {
        int& animalDef = level.specialAnimalMap[pos.row][pos.col];
        const bool touchesAlike =
            std::ranges::any_of(kSides, [&](TileSide side) { return cells.colourAt(neighbour(pos, side)) == colour; });
        // What a dandelion grows on is what it scatters, so that stays the designer's choice.
        if (animalDef != 0 || touchesAlike || cells.has(pos, TileConst::Dandelion)) continue;
        animalDef = DrawnCell{.colour = colour}.animalDef();
        return true;
    }
    return false;
}

}  // namespace

::Colour pieceColourOf(const Value& word) {
    const Mark* mark = markWithWord(word.text());
    if (!mark || mark->role != Mark::Role::Colour) word.fail("expected red, brown, yellow, green, blue or purple");
    return mark->colour;
}

void readColours(const Value& source, LevelGameData& level) {
    const auto preset = presetColours(LevelCells(level));
    if (!source.isList()) {
        level.numberOfColours = source.integerIn(kFewestColours, kColourCount);
        if (std::ssize(preset) > level.numberOfColours) source.fail("the board's pieces have more colours than this");
        return;
    }

    // The set drops repeats, so [red, red, blue] counts as two colours and fails. It is also
    // sorted, which `includes` needs.
    std::set<::Colour> colours;
    for (const Value& word : source.items()) colours.insert(pieceColourOf(word));
    if (std::ssize(colours) < kFewestColours) source.fail("a level needs at least three colours");
    if (!std::ranges::includes(colours, preset)) source.fail("a piece on the board has a colour that is not listed");
    level.numberOfColours = static_cast<int>(colours.size());
    // With red, green and blue listed and only red on the board, one piece turns green, another
    // blue, and red is skipped. A list of all colours changes no piece.
    for (::Colour colour : colours) {
        if (!isAlwaysInPlay(colour, level) && !presetOnePiece(colour, level))
            source.fail("too few plain pieces to show every colour");
    }
}

bool isAlwaysInPlay(::Colour colour, const LevelGameData& level) {
    return level.numberOfColours >= kColourCount || presetColours(LevelCells(level)).contains(colour);
}

}  // namespace pack
