#pragma once

#include <span>
#include <string_view>

#include "board/model/ItemKinds.h"
#include "board/model/TileConst.h"

/// One thing that a drawn cell can hold. Every mark has a word; the common ones also have a symbol.
struct Mark {
    /// What the mark does to its cell, and so what may follow it.
    enum class Role {
        Hole,
        Colour,
        Special,
        Item,     ///< At most one to a cell. A number picks among its kinds.
        Feature,  ///< A floor, a cover or a producer. A number picks among its kinds.
        Tinted,   ///< A colour's letter picks among its kinds.
        Wall,     ///< Arrows name the sides.
        Fence,    ///< Arrows, then a level.
        Belt,     ///< One arrow: the way out of the cell.
        Road,
        LinkEnd,  ///< A number pairs it with the other end.
        Flower,   ///< Drawn on all four cells; a number gives the hits it takes.
        Animal,   ///< Drawn on the top left cell; a number gives its shape.
    };
    static constexpr char kNoSymbol = 0;

    char symbol;
    std::string_view word;
    Role role;
    TileRange kinds{};
    Colour colour = Colour::None;
    Special special = Special::None;
};

std::span<const Mark> allMarks();
/// Null if there is none.
const Mark* markWithSymbol(char symbol);
const Mark* markWithWord(std::string_view word);
