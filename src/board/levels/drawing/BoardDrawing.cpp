/*
 * Turns a drawn board into the grids and links of a level. Text is parsed cell by cell into one
 * grid, and later passes add the kinds that depend on other cells: flowers, track corners and top
 * producers. These passes write into the cells' features, so they must run before the grids are
 * read out. Mistakes are gathered without stopping, so the level is written even when faults are
 * returned.
 */
#include "board/levels/drawing/BoardDrawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "board/levels/LinkKinds.h"
#include "board/levels/TileMetaData.h"
#include "board/model/Grid.h"
#include "board/model/Rafflesia.h"
#include "board/model/Track.h"

namespace {

constexpr auto kKey = "tileMap";

using Cells = Grid<DrawnCell>;
using Faults = std::vector<LevelFault>;
using Way = std::optional<TileSide> DrawnCell::*;

Cells parseRows(const BoardDrawing& drawing, Faults& faults) {
    const int rowCount = static_cast<int>(drawing.rows.size());
    // At least kBoardSize rows, all holes at first, so short and missing rows need no further
    // step.
    Cells cells(std::max(rowCount, kBoardSize));
    cells.fill({.isHole = true});
    for (int row = 0; row < rowCount; ++row) {
        const auto texts = splitMarks(drawing.rows[row]);
        if (std::ssize(texts) > kBoardSize)
            faults.push_back({kKey, fmt::format("more than {} cells", kBoardSize), IntCoord{row, kBoardSize}});
        for (IntCoord pos{row, 0}; pos.col < std::min<int>(texts.size(), kBoardSize); ++pos.col) {
            cells[pos] = DrawnCell::parse(texts[pos.col], drawing.legend);
            if (!cells[pos].mistake.empty()) faults.push_back({kKey, cells[pos].mistake, pos});
        }
    }
    return cells;
}

/// Only a flower's root holds its kind.
void plantFlowers(Cells& cells, Faults& faults) {
    for (IntCoord root : kAllCells) {
        if (cells[root].flower == TileConst::None) continue;
        cells[root].features.insert(cells[root].flower);
        bool isWhole = true;
        for (auto part : Rafflesia::kParts) {
            const IntCoord pos = root + Rafflesia::offsetOf(part);
            // Tests the bounds before reading. Clearing goes on after a part is missing, so that
            // the remaining cells aren't taken for roots later in the scan.
            isWhole &= cells.contains(pos) && std::exchange(cells[pos].flower, TileConst::None) != TileConst::None;
        }
        if (!isWhole) faults.push_back({kKey, "a rafflesia is drawn on two by two cells", root});
    }
}

/// The way that traffic is heading as it enters a cell: out of the neighbour that leads here, else straight on.
TileSide headingInto(const Cells& cells, IntCoord pos, Way way) {
    // The cell must have an arrow for this way. With an arrow right here and an arrow down in the
    // cell above, the heading is down, and the pair of down and right gives a corner.
    const TileSide leaving = *(cells[pos].*way);
    TileSide heading = leaving;
    for (TileSide side : kSides) {
        const IntCoord from = neighbour(pos, opposite(side));
        // The neighbour that this cell leads out to is no source, even if its arrow points back.
        if (side == opposite(leaving) || !cells.contains(from)) continue;
        const DrawnCell& other = cells[from];
        const bool isRoad = way == &DrawnCell::road;
        if (other.*way == side && (isRoad || !other.features.contains(TileConst::ConveyorPortalEnter))) return side;
        // Only a fallback: the loop goes on, as an arrow that leads here takes precedence.
        if (isRoad && other.item == TileConst::Explorer) heading = side;
    }
    return heading;
}

void layTracks(Cells& cells) {
    for (IntCoord pos : kAllCells) {
        DrawnCell& cell = cells[pos];
        if (cell.belt)
            cell.features.insert(tiles::kBeltTrack.kindOf({headingInto(cells, pos, &DrawnCell::belt), *cell.belt}));
        if (cell.road) {
            cell.features.insert(tiles::kRoadTrack.kindOf({headingInto(cells, pos, &DrawnCell::road), *cell.road}));
        } else if (cell.item == TileConst::Explorer) {
            cell.features.insert(TileConst::ExploreRoadFirst);
        } else if (cell.item == TileConst::ExplorerGoal) {
            cell.features.insert(TileConst::ExploreRoadLast);
        }
    }
}

/// Ends that find no partner are left for `checkLevel` to report.
std::vector<CellPair> pairUp(const Cells& cells, const LinkKind& link) {
    // 0 means no such end, since drawn numbers start at 1.
    const auto numberOf = [&](IntCoord pos, TileConst end) {
        const auto found = cells[pos].linkNumbers.find(end);
        return found == cells[pos].linkNumbers.end() ? 0 : found->second;
    };
    std::vector<CellPair> pairs;
    for (IntCoord entrance : kAllCells) {
        const int number = numberOf(entrance, link.entrance);
        if (number == 0) continue;
        for (IntCoord exit : kAllCells) {
            // `[2` and `]2` give one pair; a second `]2` gives another pair with the same
            // entrance.
            if (numberOf(exit, link.exit) == number) pairs.push_back({entrance, exit});
        }
    }
    return pairs;
}

// Producer isn't named here and needn't be, as inserting it twice into a set changes nothing.
bool isFed(const DrawnCell& cell) {
    return std::ranges::any_of(cell.features, [](TileConst kind) {
        using enum TileConst;
        return isOneOf(kind, DefaultProducer, IngredientProducer, DropRuleProducer, PortalExit, HidePortalExit) ||
               tiles::kSpecialProducers.contains(kind) || tiles::kSingleProducers.contains(kind);
    });
}

void addTopProducers(Cells& cells) {
    for (int col = 0; col < kBoardSize; ++col) {
        IntCoord top{0, col};
        while (top.row < kBoardSize && cells[top].isHole) ++top.row;
        // A column of nothing but holes ends at kBoardSize, so the row is tested before the cell
        // is read.
        if (top.row < kBoardSize && !isFed(cells[top])) cells[top].features.insert(TileConst::Producer);
    }
}

std::string numberOf(const DrawnCell& cell) {
    TileMetaData tile(0, 0);
    // Nothing sets no bit. A flower's cells have that item, and its kind comes from the root's
    // features.
    if (cell.item != TileConst::Nothing) tile.setTileData(cell.item);
    if (cell.isHole) tile.setTileData(TileConst::NoTile);
    for (TileConst kind : cell.features) tile.setTileData(kind);
    return tile.toText();
}

// Equal bounds give an empty grid, as for the dig rows of a drawing with at most kBoardSize rows.
template <typename Read>
auto gridOf(const Cells& cells, int firstRow, int endRow, Read read) {
    std::vector<std::vector<std::invoke_result_t<Read, const DrawnCell&>>> grid;
    for (int row = firstRow; row < endRow; ++row) {
        auto& values = grid.emplace_back();
        for (int col = 0; col < kBoardSize; ++col) values.push_back(std::invoke(read, cells[{row, col}]));
    }
    return grid;
}

}  // namespace

std::vector<LevelFault> BoardDrawing::drawInto(LevelGameData& level) const {
    Faults faults;
    Cells cells = parseRows(*this, faults);
    plantFlowers(cells, faults);
    layTracks(cells);
    if (producers == Producers::AlongTheTop) addTopProducers(cells);

    for (const LinkKind& link : kLinkKinds) level.*link.pairs = pairUp(cells, link);
    level.tileMap = gridOf(cells, 0, kBoardSize, numberOf);
    level.digTileMap = gridOf(cells, kBoardSize, cells.rows(), numberOf);
    // Board and dig rows share this one map, unlike the tile maps.
    level.specialAnimalMap = gridOf(cells, 0, cells.rows(), &DrawnCell::animalDef);
    const bool hasAnimals =
        std::ranges::any_of(cells, [](const DrawnCell& cell) { return cell.animal != SeaAnimalKind::None; });
    level.seaAnimalMap = gridOf(cells, 0, hasAnimals ? kBoardSize : 0,
                                [](const DrawnCell& cell) { return static_cast<int>(cell.animal); });
    return faults;
}
