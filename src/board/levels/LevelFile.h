#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/levels/LevelMapMeta.h"

/// The JSON level file: an array of entries `{"totalLevel": id, "gameData": {...}}`.
///
/// Reading forgives what is merely absent: a missing key takes its default, and an entry without id or data is
/// passed over. A level that is malformed, or fails `checkLevel`, is left out and named in `rejections`.
class LevelFile {
public:
    struct Contents {
        std::vector<LevelMapMeta> levels;
        /// One line for each level left out, naming the level and the key.
        std::vector<std::string> rejections;
    };

    /// The levels of a whole file, in its order; none when it is not a JSON array.
    static Contents read(std::string_view json);
    /// A single entry, as a level update delivers it.
    static Contents readEntry(std::string_view json);

    /// Keys that hold their default are not written.
    static std::string write(std::span<const LevelMapMeta> levels);
};
