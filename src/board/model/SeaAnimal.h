#pragma once

#include "board/model/IntCoord.h"

/// The shape of a sea animal, by the number a level's "seaAnimalMap" gives it.
enum class SeaAnimalKind { None = 0, SmallUpright = 1, SmallFlat = 2, MediumUpright = 3, MediumFlat = 4, Large = 5 };

/// The rows and columns that an animal covers; none for a number that is no animal.
constexpr IntCoord seaAnimalSize(SeaAnimalKind kind) {
    switch (kind) {
        case SeaAnimalKind::SmallUpright: return {2, 1};
        case SeaAnimalKind::SmallFlat: return {1, 2};
        case SeaAnimalKind::MediumUpright: return {3, 2};
        case SeaAnimalKind::MediumFlat: return {2, 3};
        case SeaAnimalKind::Large: return {3, 3};
        default: return {0, 0};
    }
}

/// An animal under the ice. It is collected when none of its cells has ice left.
struct SeaAnimal {
    int topRow = 0;
    int leftCol = 0;
    int bottomRow = 0;
    int rightCol = 0;
    SeaAnimalKind kind = SeaAnimalKind::None;
    bool collected = false;

    IntCoord topLeft() const { return {topRow, leftCol}; }
    IntCoord bottomRight() const { return {bottomRow, rightCol}; }
    bool covers(IntCoord cell) const {
        return cell.row >= topRow && cell.row <= bottomRow && cell.col >= leftCol && cell.col <= rightCol;
    }
};
