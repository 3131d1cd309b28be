#pragma once

#include <vector>

#include "pack/sounds/Score.h"
#include "pack/source/Value.h"

namespace pack {

/// A line of written notes, such as "C5 E5 - . | C4+E4+G4:2 G4>C5!". Its times are in steps.
struct Phrase {
    std::vector<Note> notes;
    double length = 0;
};

/// Reads a text of notes, or a list of them played one after another. If `stepsPerBar` is not 0, every "|" must fall
/// at the end of a bar.
Phrase readPhrase(const Value& notes, double stepsPerBar);

/// The notes of a key, through which a pitch can be moved by degrees.
class Scale {
public:
    /// Such as "C D E G A"; C major if none is given.
    explicit Scale(const Value& names);

    /// A pitch outside the scale keeps its distance from the degree below it.
    double shift(double pitch, int degrees) const;

private:
    std::vector<int> semitones_;
};

}  // namespace pack
