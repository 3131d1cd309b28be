/*
 * Turns a level's tiles into a board ready for play. Tiles are laid first, then the colours in
 * play are chosen from what they preset, and the open items are dealt colours again and again
 * until there is no run and no need to reshuffle. Links, blocks and producers follow on the
 * finished map. The steps share their results through the board, so their order matters.
 */
#include "board/hub/GameMapInitialLogic.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/flow/RefreshItemLogic.h"
#include "board/levels/LevelConfig.h"

namespace {

// Bounds the search on levels where hardly any deal, or none, turns out well.
constexpr int kMaxDeals = 10000;
// Draws are random and can repeat, so running out makes it likely, but not certain, that no colour
// fits the cell.
constexpr int kMaxDrawsForCell = 101;

/// Fills a grid of cells and one of items from a level's tiles. `firstRow` is where they lie on the whole ground.
void layTiles(GameBoardLogic& board, const LevelConfig& config, const TileGrid& tileGrid, int firstRow,
              Grid<GameBoardData>& cells, Grid<GameItemData>& items) {
    for (const auto& row : tileGrid) {
        for (const TileMetaData& tile : row) {
            // `slot` is the place in the grid being filled and `pos` the place on the whole
            // ground. Row 2 of the dig tiles fills slot row 2 but has position row `kBoardSize` +
            // 2, and the level's special animals are looked up by that position.
            const IntCoord slot = tile.position();
            const IntCoord pos{firstRow + tile.row, tile.col};
            cells[slot].initByConfig(tile, board.services());
            items[slot].initByConfig(tile, board.batteryEnergy, board.services().looks());
            items[slot].initByAnimalDef(config.specialAnimalAt(pos));
            cells[slot].position = items[slot].position = pos;
        }
    }
}

// Must run after all the board's tiles are laid: a part can lie on a cell that comes later than
// its root, and laying that cell would overwrite it.
void growRafflesias(GameBoardLogic& board) {
    for (IntCoord root : kAllCells) {
        if (!board.itemAt(root).rafflesia.isRoot()) continue;
        for (Rafflesia::Type part : Rafflesia::kParts) {
            const IntCoord pos = root + Rafflesia::offsetOf(part);
            board.checkRafflesia(pos, part);
            board.itemAt(pos).changeItemType(Colour::None, Special::None);
        }
    }
}

void initTileData(GameBoardLogic& board, const LevelConfig& config) {
    layTiles(board, config, config.tileGrid, 0, board.gameBoardMap, board.gameItemMap);
    growRafflesias(board);

    // Dig tiles in a level of another mode are ignored. The dig grids then keep their 0 rows,
    // which the dealing copes with.
    const int digRows = isDigMode(board.gameModeId) ? static_cast<int>(config.digTileGrid.size()) : 0;
    if (digRows == 0) return;
    board.digBoardRows.resize(digRows);
    board.digItemRows.resize(digRows);
    layTiles(board, config, config.digTileGrid, kBoardSize, board.digBoardRows, board.digItemRows);
}

/// The colours in play are the lowest of those that the level presets, topped up at random.
void initColorType(GameBoardLogic& board, int numberOfColours) {
    // Capped because a set cannot hold more colours than exist, and the filling loop would never
    // end. If 4 are wanted and 5 are preset, the highest is dropped; if 2 are preset, draws go on
    // until two new ones are in, repeats being ignored.
    const auto wanted = static_cast<std::size_t>(std::min(numberOfColours, kColourCount));
    std::set<Colour> inPlay;
    for (const GameItemData& item : board.gameItemMap) {
        // Battery colours are kept apart and do not count as preset colours in play.
        if (item.is(GameItemType::Battery)) board.batteryColorSet.insert(item.color);
        if (item.is(GameItemType::Piece) && item.color != Colour::None) inPlay.insert(item.color);
    }
    while (inPlay.size() > wanted) inPlay.erase(std::prev(inPlay.end()));
    while (inPlay.size() < wanted) inPlay.insert(board.services().outcomes().pick(kColours));
    board.colorList.assign(inPlay.begin(), inPlay.end());
}

/// Lamps and what is shut away keep the first colour they are dealt.
bool isDealtAgain(const GameItemData& item) {
    return item.isColorful() && !item.hasDandelion() && !item.hasChest() && !item.isLamp();
}

// A colour bomb rightly has no colour and must not be dealt one.
bool lacksColour(const GameItemData& item) {
    return item.isColorful() && item.color == Colour::None && item.special != Special::ColourBomb;
}

/// False if every colour drawn would have made a run. The item gets the last one even so.
bool randomSetColor(GameBoardLogic& board, IntCoord pos) {
    for (int draw = 0; draw < kMaxDrawsForCell; ++draw) {
        board.itemAt(pos).color = board.randomColor();
        if (!board.checkMatchQuick(pos, board.itemAt(pos).color)) return true;
    }
    return false;
}

// `NothingToDraw` means that no item was without a colour, so another deal would change nothing.
// `WithRun` means that the deal was broken off at a cell where no drawn colour fitted.
enum class Deal { NothingToDraw, Clean, WithRun };

// Works in two passes: the first takes every open item back to what the level presets, and the
// second draws for those left without a colour. In a single pass, the draws would be checked
// against neighbours that still wear colours from the attempt before.
Deal dealColours(GameBoardLogic& board, const LevelConfig& config) {
    for (GameItemData& item : board.gameItemMap) {
        if (!isDealtAgain(item)) continue;
        item.color = GameItemData::colourOfAnimalDef(config.specialAnimalAt(item.position));
    }
    Deal deal = Deal::NothingToDraw;
    for (GameItemData& item : board.gameItemMap) {
        if (!lacksColour(item)) continue;
        // Items after this one stay without a colour, which is why `calculateItemColors` has to
        // fill gaps when its attempts run out.
        if (!randomSetColor(board, item.position)) return Deal::WithRun;
        deal = Deal::Clean;
    }
    return deal;
}

/// The ground below a dig level's board is dealt with it, so that no run lies across the seam.
Deal dealWholeGround(GameBoardLogic& board, const LevelConfig& config) {
    const int digRows = board.digItemRows.rows();
    board.gameItemMap.appendRows(board.digItemRows, 0, digRows);
    board.gameBoardMap.appendRows(board.digBoardRows, 0, digRows);
    const Deal deal = dealColours(board, config);
    // Only the items are copied back, and before the resize cuts them off. Dealing leaves the
    // cells as they were, so `digBoardRows` is still right.
    board.digItemRows = board.gameItemMap.slice(kBoardSize, digRows);
    board.gameItemMap.resize(kBoardSize);
    board.gameBoardMap.resize(kBoardSize);
    return deal;
}

void calculateItemColors(GameBoardLogic& board, const LevelConfig& config) {
    for (int attempt = 0; attempt < kMaxDeals; ++attempt) {
        const Deal deal = dealWholeGround(board, config);
        // Can also happen on a second attempt: if only lamps lacked a colour, they keep the one
        // from the first, and the board is accepted even if it needs a reshuffle.
        if (deal == Deal::NothingToDraw) return;
        // The ground has been cut back to the board by now, so a move that exists only further
        // down does not count.
        if (deal == Deal::Clean && !RefreshItemLogic::checkNeedRefresh(board)) return;
    }
    // No deal was good. Play clears the runs and reshuffles, but cannot use a piece that was never reached.
    for (GameItemData& item : board.gameItemMap) {
        if (lacksColour(item)) item.color = board.randomColor();
    }
}

void link(GameBoardLogic& board, const std::vector<CellPair>& pairs, IntCoord GameBoardData::*entrancePos,
          IntCoord GameBoardData::*exitPos) {
    // Each end learns where the other is: for a portal from (2, 3) to (6, 3), cell (2, 3) gets the
    // exit position and cell (6, 3) the entrance position. If an entrance is listed twice, its
    // last exit stands.
    for (const CellPair& pair : pairs) {
        board.cellAt(pair.entrance).*exitPos = pair.exit;
        board.cellAt(pair.exit).*entrancePos = pair.entrance;
    }
}

void initLinks(GameBoardLogic& board, const LevelConfig& config) {
    using Cell = GameBoardData;
    link(board, config.portals, &Cell::portalEnterPos, &Cell::portalExitPos);
    link(board, config.transPortals, &Cell::conveyorPortalEnterPos, &Cell::conveyorPortalExitPos);
    link(board, config.hidePortals, &Cell::hidePortalEnterPos, &Cell::hidePortalExitPos);
    link(board, config.wormHoles, &Cell::wormHoleEnterPos, &Cell::wormHoleExitPos);
}

void initIngredientProducer(GameBoardLogic& board) {
    for (const GameBoardData& cell : board.gameBoardMap) {
        const auto& kinds = cell.productProperties;
        // A cell with both kinds is listed once.
        if (kinds.contains(TileConst::Producer) || kinds.contains(TileConst::IngredientProducer)) {
            board.ingredientProducerList.push_back(cell.position);
        }
    }
}

}  // namespace

void GameMapInitialLogic::init(GameBoardLogic& board, const LevelConfig& config) {
    // Laying the tiles hands this value to each item, so it has to be set first.
    board.batteryEnergy = config.chargeBombEnergy;
    initTileData(board, config);
    initColorType(board, config.numberOfColours);
    calculateItemColors(board, config);
    initLinks(board, config);
    for (IntCoord pos : kAllCells) board.checkItemBlock(pos);
    // Does nothing unless a blocker change has been flagged.
    board.updateFallingAndBlockStatus();
    initIngredientProducer(board);
}
