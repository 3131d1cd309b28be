/*
 * Collects the faults of a level's data as a list, each with the key it belongs to and, where one
 * is known, the cell. Sizes and cell numbers are checked first, and any fault there ends the
 * check. Only then are the tiles unpacked, and links, large items, producer rules and star scores
 * examined. These later checks all run, so one pass can report several faults.
 */
#include "board/levels/LevelCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "board/levels/LinkKinds.h"
#include "board/levels/TileMetaData.h"
#include "board/model/SeaAnimal.h"

namespace {

constexpr int kStarCount = 3;
/// The ground of a dig level may be this deep, which bounds the work that a downloaded level can cause.
constexpr int kMostDigRows = 100;
/// Likewise for the lists that a single producer's rule is unrolled into.
constexpr int kMostLoops = 1000;
constexpr float kMostWeight = 1000;

using Faults = std::vector<LevelFault>;

// Works for any grid type. Short or missing rows are accepted; only too many rows or too wide a
// row is a fault, and each is reported once per grid however many rows are too wide.
template <typename Cell>
void checkSize(const char* key, const std::vector<std::vector<Cell>>& grid, int mostRows, Faults& faults) {
    if (std::ssize(grid) > mostRows) faults.push_back({key, fmt::format("more than {} rows", mostRows)});
    if (std::ranges::any_of(grid, [](const auto& row) { return std::ssize(row) > kBoardSize; })) {
        faults.push_back({key, fmt::format("a row of more than {} cells", kBoardSize)});
    }
}

void checkCellNumbers(const char* key, const TextGrid& grid, int mostRows, Faults& faults) {
    checkSize(key, grid, mostRows, faults);
    // Every number must pass here before `convertArrayFromBitToTile` is given the grid.
    const auto fits = [](const auto& row) { return std::ranges::all_of(row, TileMetaData::fits); };
    if (!std::ranges::all_of(grid, fits)) faults.push_back({key, "a cell's number is too large"});
}

void checkLinkEnds(const LinkKind& link, const LevelGameData& data, const TileGrid& tiles, Faults& faults) {
    const auto& pairs = data.*link.pairs;
    const auto check = [&](const TileMetaData& tile, TileConst kind, IntCoord CellPair::*end, const char* name) {
        // Counts the pairs whose given end is this tile. An entrance named by no pair gives 0 and
        // one named by two pairs gives 2, and both are faults. Tiles without the property are
        // passed over.
        if (!tile.hasProperty(kind) || std::ranges::count(pairs, tile.position(), end) == 1) return;
        faults.push_back({link.key, fmt::format("an {} must belong to exactly one pair", name), tile.position()});
    };
    for (const auto& row : tiles) {
        for (const TileMetaData& tile : row) {
            check(tile, link.entrance, &CellPair::entrance, "entrance");
            check(tile, link.exit, &CellPair::exit, "exit");
        }
    }
}

void checkLinks(const LevelGameData& data, const TileGrid& tiles, Faults& faults) {
    for (const LinkKind& link : kLinkKinds) {
        for (const CellPair& pair : data.*link.pairs) {
            // `checkLinkEnds` starts from the tiles and would not notice a pair that points off
            // the board, so the pairs are checked here as well.
            if (!isOnBoard(pair.entrance) || !isOnBoard(pair.exit))
                faults.push_back({link.key, "a cell is off the board"});
        }
        checkLinkEnds(link, data, tiles, faults);
    }
}

void checkFlowers(const TileGrid& tiles, Faults& faults) {
    for (const auto& row : tiles) {
        for (const TileMetaData& tile : row) {
            // The tile is the flower's top left cell, so it is enough to test the cell diagonally
            // below it. A root in the last row or column fails.
            if (tile.hasProperty(tiles::kRafflesia) && !isOnBoard(tile.position() + IntCoord{1, 1})) {
                faults.push_back({"tileMap", "a rafflesia reaches off the board", tile.position()});
            }
        }
    }
}

void checkSeaAnimals(const IntGrid& animals, Faults& faults) {
    for (int row = 0; row < std::ssize(animals); ++row) {
        for (int col = 0; col < std::ssize(animals[row]); ++col) {
            const IntCoord size = seaAnimalSize(static_cast<SeaAnimalKind>(animals[row][col]));
            // The position is the animal's top left cell. An animal two rows high fits in row
            // kBoardSize - 2, where the sum equals kBoardSize, but not one row further down.
            if (row + size.row > kBoardSize || col + size.col > kBoardSize) {
                faults.push_back({"seaAnimalMap", "an animal reaches off the board", IntCoord{row, col}});
            }
        }
    }
}

void checkCannonRules(const LevelGameData& data, Faults& faults) {
    for (const auto& [index, rule] : data.cannonRules) {
        const bool tooHeavy =
            std::ranges::any_of(rule.PRDatas, [](const PR& share) { return std::abs(share.v) > kMostWeight; });
        // Either excess gives the same single fault per rule, named by the rule's index.
        if (tooHeavy || rule.PFData.loop > kMostLoops) {
            faults.push_back({"cannonRules", fmt::format("rule {} has too large a weight or loop", index)});
        }
    }
}

}  // namespace

std::vector<LevelFault> checkLevel(const LevelGameData& data) {
    Faults faults;
    checkCellNumbers("tileMap", data.tileMap, kBoardSize, faults);
    checkCellNumbers("digTileMap", data.digTileMap, kMostDigRows, faults);
    // This map may go on below the board into the ground of a dig level, so its limit is the sum
    // of both.
    checkSize("specialAnimalMap", data.specialAnimalMap, kBoardSize + kMostDigRows, faults);
    checkSize("seaAnimalMap", data.seaAnimalMap, kBoardSize, faults);
    // The checks below unpack the numbers and walk the grids, so they must not run on grids that
    // failed the limits above.
    if (!faults.empty()) return faults;

    const TileGrid tiles = TileMetaData::convertArrayFromBitToTile(data.tileMap);
    checkLinks(data, tiles, faults);
    checkFlowers(tiles, faults);
    checkSeaAnimals(data.seaAnimalMap, faults);
    checkCannonRules(data, faults);
    // More than three scores are accepted. Neither their order nor their values are checked.
    if (std::ssize(data.scoreTargets) < kStarCount) faults.push_back({"scoreTargets", "fewer than three star scores"});
    return faults;
}
