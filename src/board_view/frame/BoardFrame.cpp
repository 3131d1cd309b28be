/*
 * Paints the fixed surroundings of a level once, in the constructor: first the floor, baskets and
 * spouts of the used cells, then the rim, which is drawn in the gaps beside them. Each sprite is
 * filed under the used cell that it belongs to, even when it lies in a gap. That is how
 * `showClosing` can fade a cell together with its share of the rim.
 */
#include "board_view/frame/BoardFrame.h"

#include <algorithm>

#include "board/model/BoardMap.h"
#include "board_view/frame/RabbitHat.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "tiles/TileStage.h"
#include "tiles/ZOrder.h"

using namespace engine;

namespace {

constexpr auto kEvenFloor = "img/tile_center_02.png";
constexpr auto kOddFloor = "img/tile_center.png";
constexpr auto kTopEdge = "img/1.png";
constexpr auto kLeftEdge = "img/2.png";
constexpr auto kBottomEdge = "img/3.png";
constexpr auto kTopLeftCorner = "img/4.png";
constexpr auto kBottomLeftCorner = "img/5.png";
constexpr auto kTopLeftOfHole = "img/6.png";
constexpr auto kBottomLeftOfHole = "img/7.png";
constexpr auto kSpout = "img/spout.png";

// Steps of row and column, so {-1, 1} is the upper right.
constexpr IntCoord kCorners[]{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr float kHalfCell = kCellSize / 2.f;
constexpr float kBasketDrop = kCellSize + 8;
constexpr float kClosingSeconds = 0.25f;

Vec2 centreOf(IntCoord cell) {
    return TileStage::getGameItemPosInView(cell);
}

/// A producer that makes something other than the level's usual pieces.
bool isSpout(const GameBoardData& cell) {
    // One such product is enough, even if the cell also makes usual pieces. A cell that makes
    // nothing is no spout.
    return std::ranges::any_of(cell.productProperties, [](TileConst kind) {
        return tiles::kSingleProducers.contains(kind) || tiles::kSpecialProducers.contains(kind);
    });
}

// `first` starts past the grid and `last` at its origin, so the first used cell pulls both to
// itself. Used cells at (2, 3) and (5, 4) give a box from (2, 3) with 4 rows and 2 columns. With
// no used cell `first` stays beyond `last`, and the whole grid is returned.
BoardFrame::UsedBox usedBoxOf(const BoardMap& board) {
    IntCoord first{kBoardSize, kBoardSize};
    IntCoord last{0, 0};
    for (IntCoord cell : kAllCells) {
        if (!board.isUsed(cell)) continue;
        first = {std::min(first.row, cell.row), std::min(first.col, cell.col)};
        last = {std::max(last.row, cell.row), std::max(last.col, cell.col)};
    }
    if (first.row > last.row) return {{0, 0}, kBoardSize, kBoardSize};
    return {first, last.row - first.row + 1, last.col - first.col + 1};
}

}  // namespace

Rect BoardFrame::UsedBox::area() const {
    // y grows upwards, so the lower left corner comes from the last row. Half a cell leads from
    // its centre to its edge.
    const Vec2 lowerLeft = centreOf({first.row + rows - 1, first.col}) - Vec2{kHalfCell, kHalfCell};
    return Rect::at(lowerLeft, Size{static_cast<float>(cols), static_cast<float>(rows)} * kCellSize);
}

BoardFrame::BoardFrame(const BoardMap& board, Node& node) : node_(node), usedBox_(usedBoxOf(board)) {
    for (IntCoord cell : kAllCells) {
        if (!board.isUsed(cell)) continue;
        paint(cell, (cell.row + cell.col) % 2 == 0 ? kEvenFloor : kOddFloor, centreOf(cell), kCellSize);
        // For the bottom row this asks about a cell off the grid, as the rim does below. `isUsed`
        // has to answer no there.
        if (board.cellAt(cell).isIngredientExit && !board.isUsed(neighbour(cell, TileSide::Bottom))) addBasket(cell);
        if (isSpout(board.cellAt(cell))) addSpout(cell);
    }
    // The rim lies in the gaps: the holes, and the ring of cells round the grid.
    for (int row = -1; row <= kBoardSize; ++row) {
        for (int col = -1; col <= kBoardSize; ++col) {
            if (board.isUsed({row, col})) continue;
            for (IntCoord corner : kCorners) paintRim(board, {row, col}, corner);
        }
    }
}

BoardFrame::~BoardFrame() = default;

/// One quarter of a gap. Its picture follows from which of the three cells that it touches have a floor.
void BoardFrame::paintRim(const BoardMap& board, IntCoord gap, IntCoord corner) {
    // For the gap (2, 2) and the corner (-1, 1) these are (1, 2) and (2, 3), and the diagonal cell
    // is (1, 3). The quarter's centre lies a quarter of a cell up and right of the gap's centre.
    const IntCoord vertical = gap + IntCoord{corner.row, 0};
    const IntCoord sideways = gap + IntCoord{0, corner.col};
    const bool isUpper = corner.row < 0;
    const bool isLeft = corner.col < 0;
    const Vec2 position = centreOf(gap) + Vec2{corner.col, -corner.row} * (kHalfCell / 2);

    // The order of the cases matters: the diagonal cell counts only when neither direct neighbour
    // has a floor. Edges are named from the floor's side, so the upper quarter of a gap shows the
    // bottom edge of the floor above it. The pictures are drawn for one side and mirrored for the
    // other. A quarter that touches no floor stays bare.
    if (board.isUsed(vertical) && board.isUsed(sideways)) {
        paint(vertical, isUpper ? kTopLeftOfHole : kBottomLeftOfHole, position, kHalfCell, !isLeft);
    } else if (board.isUsed(vertical)) {
        paint(vertical, isUpper ? kBottomEdge : kTopEdge, position, kHalfCell);
    } else if (board.isUsed(sideways)) {
        paint(sideways, kLeftEdge, position, kHalfCell, isLeft);
    } else if (board.isUsed(gap + corner)) {
        paint(gap + corner, isUpper ? kBottomLeftCorner : kTopLeftCorner, position, kHalfCell, isLeft);
    }
}

void BoardFrame::paint(IntCoord owner, const std::string& picture, Vec2 position, float side, bool mirrored) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(picture);
    if (!sprite) return;
    sprite->setContentSize({side, side});
    sprite->setFlippedX(mirrored);
    sprite->setPosition(position);
    node_.addChild(sprite, z_order::kFloor);
    borderSprites_[owner].emplace_back(sprite);
}

// The basket is kept in two maps: one lets it fade with its cell, the other lets `basketAt` find
// it.
void BoardFrame::addBasket(IntCoord cell) {
    auto* basket = make<RabbitHat>();
    basket->setPosition(centreOf(cell) - Vec2{0, kBasketDrop});
    node_.addChild(basket, z_order::kBasket);
    borderSprites_[cell].emplace_back(basket);
    baskets_[cell] = basket;
}

void BoardFrame::addSpout(IntCoord cell) {
    Sprite* spout = Sprite::createWithSpriteFrameName(kSpout);
    if (!spout) return;
    spout->setContentSize({kCellSize, kCellSize});
    spout->setPosition(centreOf(cell) + Vec2{0, kHalfCell});
    node_.addChild(spout, z_order::kSpout);
    borderSprites_[cell].emplace_back(spout);
}

RabbitHat* BoardFrame::basketAt(IntCoord cell) const {
    const auto found = baskets_.find(cell);
    return found != baskets_.end() ? found->second.get() : nullptr;
}

void BoardFrame::showClosing(IntCoord cell, float delay) {
    // The sprites turn transparent but stay on the node. With a delay of 0.5 s they are gone from
    // sight after 0.75 s.
    for (Node* sprite : borderSprites_[cell]) {
        sprite->runAction(act::sequence({act::delay(delay), act::fadeOut(kClosingSeconds)}));
    }
}
