// How a floor that is drawn in quarters joins its neighbours.

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"
#include "tiles/TileSprite.h"
#include "tiles/TileStage.h"

namespace {

/// A quarter of a cell, and the numbers of its pictures by the neighbours that it joins.
struct Quarter {
    // Row and column offset of the diagonal neighbour. Row -1 is the upper half and column -1 the
    // left one, as the anchors in `showQuarter` show.
    IntCoord corner;
    int all;
    int bothSides;
    int vertical;
    int horizontal;
    int none;
};

constexpr std::array<Quarter, 4> kQuarters{{
    {{-1, -1}, 3, 7, 11, 12, 19},
    {{-1, 1}, 4, 8, 14, 15, 20},
    {{1, -1}, 5, 9, 17, 13, 21},
    {{1, 1}, 6, 10, 16, 18, 22},
}};

constexpr std::array<IntCoord, 8> kAround{{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

// The diagonal counts only if both sides join. For the corner {-1, -1}, both sides and the
// diagonal give 3, both sides alone 7, only the vertical neighbour 11, only the horizontal one 12,
// and neither 19.
int pictureOf(const Quarter& quarter, const std::function<bool(IntCoord)>& joins) {
    const bool vertical = joins({quarter.corner.row, 0});
    const bool horizontal = joins({0, quarter.corner.col});
    if (vertical && horizontal) return joins(quarter.corner) ? quarter.all : quarter.bothSides;
    if (vertical) return quarter.vertical;
    return horizontal ? quarter.horizontal : quarter.none;
}

}  // namespace

// Can be called again whenever the surroundings change, since the quarters are reused. A tile
// whose sheet failed to load has an empty `plistName_` and is skipped.
void TileSprite::seamlessWithLogic(IntCoord cell, TileStage& stage, const std::vector<IntCoord>& extraCells) {
    if (spine_ || plistName_.empty()) return;

    const auto joins = [&](IntCoord offset) {
        const IntCoord other = cell + offset;
        // The board test comes first, so a cell outside never joins, even if it is listed in
        // `extraCells`.
        return isOnBoard(other) && (std::ranges::count(extraCells, other) > 0 || hasBrotherAt(other, stage));
    };
    for (std::size_t i = 0; i < kQuarters.size(); ++i) showQuarter(i, pictureOf(kQuarters[i], joins));
}

void TileSprite::seamlessAroundWithLogic(IntCoord cell, TileStage& stage, ItemSpriteType layer,
                                         const std::vector<IntCoord>& extraCells) {
    if (spine_ || plistName_.empty()) return;

    // This tile is not redrawn itself. Each neighbour repeats the test for a sheet on its own
    // behalf.
    for (const IntCoord offset : kAround) {
        TileSprite* neighbour = stage.getTileSprite(cell + offset, layer);
        if (neighbour) neighbour->seamlessWithLogic(cell + offset, stage, extraCells);
    }
}

void TileSprite::showQuarter(std::size_t index, int picture) {
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(
        fmt::format("{}/paved_{:02}.png", plistName_, picture));
    // A missing picture leaves the quarter as it was.
    if (!frame) return;

    engine::RefPtr<Sprite>& piece = pavedPieces_[index];
    // Only the picture changes; scale, anchor and position stay as the first one set them.
    if (piece) return piece->setSpriteFrame(frame);

    const IntCoord corner = kQuarters[index].corner;
    piece = Sprite::createWithSpriteFrame(frame);
    piece->getTexture()->setFilter(engine::TextureFilter::Nearest);
    piece->setScale(kCellSize / 2.0f / piece->getContentSize().width);
    // The piece's inner corner is pinned to the tile's middle: quarter 0 gets the anchor (1, 0)
    // and so extends left and up from there.
    piece->setAnchorPoint({corner.col < 0 ? 1.0f : 0.0f, corner.row < 0 ? 0.0f : 1.0f});
    piece->setPosition(middle());
    addChild(piece);
}
