/*
 * Builds a level from its YAML in steps that lean on each other. The board is drawn into the level
 * and checked first; colours, supplies and the mode's own demands are then read against it, and
 * the loose settings come last before the lint. Faults from the drawing, `checkLevel` and the lint
 * all go through `report`, which turns a cell into a line of the source.
 */
#include "pack/levels/LevelSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <type_traits>

#include "board/levels/LevelCheck.h"
#include "board/levels/LevelKeys.h"
#include "board/levels/drawing/BoardDrawing.h"
#include "board/model/PlayKinds.h"
#include "pack/levels/Goals.h"
#include "pack/levels/LevelColours.h"
#include "pack/levels/LevelLint.h"
#include "pack/levels/Supplies.h"
#include "pack/source/Text.h"

namespace pack {
namespace {

constexpr int kMostMoves = 999;
constexpr int kStarCount = 3;

/// Fails at the first fault: on the row of its cell, or else at the drawing.
void report(const std::vector<LevelFault>& faults, const Value& board) {
    if (faults.empty()) return;
    const LevelFault& fault = faults.front();
    if (!fault.cell) board.fail(fault.text);
    // The rows start on the line below the board's own location, so row 2, column 4 is reported
    // three lines down as "cell 5".
    Location where = board.where();
    where.line += 1 + fault.cell->row;
    where.fail(fmt::format("cell {}: {}", fault.cell->col + 1, fault.text));
}

GameModeId modeOf(const Value& mode) {
    if (!mode) return GameModeId::Order;
    return mode.choice<GameModeId>({{"order", GameModeId::Order},
                                    {"ice", GameModeId::LightUp},
                                    {"drop", GameModeId::DropDown},
                                    {"dig", GameModeId::DigMove},
                                    {"sea", GameModeId::SeaOrder}});
}

Legend legendOf(const Value& source) {
    Legend legend;
    for (const auto& [symbol, marks] : source.entries()) {
        // The length is in bytes, so a letter that takes two in UTF-8 is refused.
        if (symbol.text().size() != 1) symbol.fail("a symbol is one character");
        // Parsing here puts a mistake at the legend entry itself and not at a cell that uses the
        // symbol.
        if (const auto mistake = DrawnCell::parse(marks.text()).mistake; !mistake.empty()) marks.fail(mistake);
        legend[symbol.text().front()] = marks.text();
    }
    return legend;
}

void checkSize(const std::vector<std::string>& rows, GameModeId mode, const Value& board) {
    for (int row = 0; row < std::ssize(rows); ++row) {
        const int cells = static_cast<int>(splitMarks(rows[row]).size());
        if (cells == kBoardSize) continue;
        // The column is that of the first missing or surplus cell: a row of 7 points to cell 8, a
        // row of 11 to cell 10.
        report({{"", fmt::format("a row has {} cells, not {}", kBoardSize, cells),
                 IntCoord{row, std::min(cells, kBoardSize)}}},
               board);
    }
    // Only a dig board may have more than nine rows, and none may have fewer.
    if (std::ssize(rows) < kBoardSize || (std::ssize(rows) > kBoardSize && !isDigMode(mode))) {
        board.fail(fmt::format("a board has {} rows, not {}", kBoardSize, rows.size()));
    }
}

void readBoard(const Value& source, GameModeId mode, LevelGameData& level) {
    using Producers = BoardDrawing::Producers;
    const Value board = source["board"];
    BoardDrawing drawing{words(board.text(), "\n"), legendOf(source["legend"]), Producers::AlongTheTop};
    if (const Value producers = source["producers"]) {
        drawing.producers =
            producers.choice<Producers>({{"top", Producers::AlongTheTop}, {"drawn", Producers::AsDrawn}});
    }
    checkSize(drawing.rows, mode, board);
    report(drawing.drawInto(level), board);
}

std::vector<int> integersOf(const Value& list) {
    std::vector<int> numbers;
    for (const Value& item : list.items()) numbers.push_back(item.integer());
    return numbers;
}

std::vector<int> starsOf(const Value& source) {
    const auto stars = integersOf(source);
    const int count = static_cast<int>(stars.size());
    // A fourth score is accepted as well. This check also rules out an empty list before `front`
    // is called.
    if (count != kStarCount && count != kStarCount + 1) source.fail("expected the scores of three stars");
    // Scores must rise strictly: 100, 200, 200 fails on its equal pair. With the first at least 1,
    // the others are positive too.
    if (stars.front() < 1 || std::ranges::adjacent_find(stars, std::greater_equal()) != stars.end()) {
        source.fail("each star needs a higher score than the one before");
    }
    return stars;
}

void readIngredients(const Value& source, LevelGameData& level) {
    level.ingredients = source["total"].integerIn(1, kMostMoves);
    level.numIngredientsOnScreen = source["at-once"].integer(1);
    level.ingredientSpawnDensity = source["every"].integer(0);
}

/// Numbers and flags under the level file's own keys, for those that have no key here.
void readSettings(const Value& settings, LevelGameData& level) {
    // The field's present value is passed as the fallback for an absent key. Fields of types other
    // than int and bool are passed over.
    level_keys::forEachKey(level, [&]<typename T>(const char* key, T& field) {
        if constexpr (std::is_same_v<T, int>) field = settings[key].integer(field);
        if constexpr (std::is_same_v<T, bool>) field = settings[key].flag(field);
    });
}

}  // namespace

LevelGameData readLevel(const Value& source) {
    LevelGameData level;
    const GameModeId mode = modeOf(source["mode"]);
    // Indexed by the enum's value, so the list of names must keep the enum's order.
    level.gameModeName = allGameMode[static_cast<std::size_t>(mode)];
    level.moveLimit = source["moves"].integerIn(1, kMostMoves);
    level.randomSeed = source["seed"].integer(0);
    level.scoreTargets = starsOf(source["stars"]);
    level.rewardTargets = integersOf(source["rewards"]);
    level.chargeBombEnergy = source["battery"].integer(0);

    readBoard(source, mode, level);
    // The readers below decode the cells, so a faulty board has to be stopped before them.
    report(checkLevel(level), source["board"]);
    readColours(source["colours"], level);
    readSupplies(source, level);
    // Goals are checked against the colours in play and the supplies, so they are read after both.
    if (mode == GameModeId::Order) readGoals(source["goals"], level);
    if (mode == GameModeId::DropDown) readIngredients(source["ingredients"], level);
    // Read after the keys above, so a setting for the same field wins, and before the lint, which
    // then sees the final values.
    readSettings(source["settings"], level);
    report(lintLevel(level), source["board"]);
    return level;
}

}  // namespace pack
