/*
 * Turns the road pieces on the board into an ordered list of cells and works out which way the
 * explorer faces. trace starts at the explorer and asks cellAfter for one cell after another,
 * until there is no road or the road meets itself.
 */
#include "board/rules/features/ExploreRoad.h"

#include <algorithm>

#include "board/model/BoardMap.h"
#include "board/model/Track.h"

namespace {

constexpr TileConst kStart = TileConst::ExploreRoadFirst;
constexpr TileConst kEnd = TileConst::ExploreRoadLast;

/// The explorer and its goal stand for the ends of the road where the level draws none.
TileConst roadKindAt(const BoardMap& board, IntCoord pos) {
    // Neighbours beyond the edge and kNoCell arrive here too, and end the trace.
    if (!board.isUsed(pos)) return TileConst::None;
    if (board.cellAt(pos).exploreRoad != TileConst::None) return board.cellAt(pos).exploreRoad;
    if (board.itemAt(pos).is(GameItemType::Explorer)) return kStart;
    return board.itemAt(pos).is(GameItemType::ExplorerGoal) ? kEnd : TileConst::None;
}

IntCoord cellAfter(const BoardMap& board, const ExploreRoad::Road& cell) {
    if (const auto piece = tiles::kRoadTrack.shapeOf(cell.kind)) return neighbour(cell.pos, piece->leaving);
    // Only the start looks around for a way on. Any other kind without a shape, such as the end,
    // leads nowhere.
    if (cell.kind != kStart) return kNoCell;
    for (TileSide side : kSides) {
        const auto piece = tiles::kRoadTrack.shapeOf(roadKindAt(board, neighbour(cell.pos, side)));
        // The entering side is the direction of travel: a piece to the right of the start must be
        // entered towards the right.
        if (piece && piece->entering == side) return neighbour(cell.pos, side);
    }
    return kNoCell;
}

}  // namespace

ExploreRoad ExploreRoad::trace(const BoardMap& board) {
    ExploreRoad road;
    const auto explorer = std::ranges::find(board.gameItemMap, GameItemType::Explorer, &GameItemData::itemType);
    if (explorer == board.gameItemMap.end()) return road;

    for (IntCoord pos = explorer->position;; pos = cellAfter(board, road.cells_.back())) {
        const TileConst kind = roadKindAt(board, pos);
        const bool beenHere = std::ranges::find(road.cells_, pos, &Road::pos) != road.cells_.end();
        // Without the second check a road in a ring would be followed forever.
        if (kind == TileConst::None || beenHere) return road;
        road.cells_.push_back({pos, kind});
    }
}

TileSide ExploreRoad::facing() const {
    for (std::ptrdiff_t step : {1, -1}) {
        // The index is signed so that the backward pass can drop to -1 and stop.
        for (auto i = static_cast<std::ptrdiff_t>(roadIndex_); i >= 0 && i < std::ssize(cells_); i += step) {
            const TileConst kind = cells_[static_cast<std::size_t>(i)].kind;
            if (kind == kEnd) break;
            const auto piece = tiles::kRoadTrack.shapeOf(kind);
            if (piece && includesSide(TileSide::LeftAndRight, piece->leaving)) return piece->leaving;
        }
    }
    return TileSide::Left;
}
