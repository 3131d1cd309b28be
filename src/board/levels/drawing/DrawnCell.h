#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/ItemKinds.h"
#include "board/model/SeaAnimal.h"
#include "board/model/TileConst.h"

/// A level's own symbols, each standing for some marks: `{'a', "R lock ice:2"}`. They come before the usual ones.
using Legend = std::map<char, std::string>;

/// One cell of a drawn board, read from its text.
///
/// The text is marks (see Marks.cpp) run together as symbols, or joined by "+" as words. What a mark takes follows its
/// symbol directly, or its word after a colon. A red piece in a lock on two layers of ice is `RLi2`, or
/// `R+lock+ice:2`. A cell that names no item holds a piece, and an item that names no colour is dealt one.
struct DrawnCell {
    /// On a mistake, `mistake` says what it is.
    static DrawnCell parse(std::string_view text, const Legend& legend = {});

    /// Its colour and special, as a value of the level's "specialAnimalMap".
    int animalDef() const;

    bool isHole = false;
    TileConst item = TileConst::Piece;
    Colour colour = Colour::None;
    Special special = Special::None;
    std::set<TileConst> features;
    SeaAnimalKind animal = SeaAnimalKind::None;

    // What only the whole drawing can turn into kinds.
    std::optional<TileSide> belt;
    std::optional<TileSide> road;
    TileConst flower = TileConst::None;
    std::map<TileConst, int> linkNumbers;

    std::string mistake;
};

/// The parts of a text between any of the separators, without empty ones.
std::vector<std::string_view> splitMarks(std::string_view text, std::string_view separators = " \t");
