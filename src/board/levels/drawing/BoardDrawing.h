#pragma once

#include <string>
#include <vector>

#include "board/levels/LevelFault.h"
#include "board/levels/drawing/DrawnCell.h"

struct LevelGameData;

/// A board drawn as text, the way that levels and tests are written: one string a row, its cells (see `DrawnCell`)
/// set apart by spaces. docs/levels.md lists the marks.
///
///     "#  .  .   #"
///     ".  R- S2  ."
///     "i  Li i2  e"
///
/// The drawing starts at the top left; whatever it leaves out is a hole, and rows below the ninth are the ground of a
/// dig level. The corners of belts and roads follow from their arrows.
struct BoardDrawing {
    enum class Producers {
        AsDrawn,
        /// Also the top cell of each column, unless it produces already or a portal feeds it.
        AlongTheTop,
    };

    /// Writes the level's grids and links, and returns the mistakes of the drawing.
    std::vector<LevelFault> drawInto(LevelGameData& level) const;

    std::vector<std::string> rows;
    Legend legend;
    Producers producers = Producers::AsDrawn;
};
