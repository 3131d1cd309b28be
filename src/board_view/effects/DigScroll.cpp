/*
 * Draws every item of the grid once onto a single node, then slides that node inside the clipped
 * window to show either the first rows or the last.
 */
#include "board_view/effects/DigScroll.h"

#include "board/model/GameBoardData.h"
#include "board/model/GameItemData.h"
#include "board_view/cell/ItemView.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kSecondsPerRow = 0.3f;

}  // namespace

DigScroll::DigScroll(const Rect& window, const Grid<GameItemData>& items, const Grid<GameBoardData>& cells,
                     Showing start)
    : ClipWindow(window), ground_(Node::create()), extraRows_(items.rows() - kBoardSize) {
    for (const GameItemData& item : items) {
        ItemView(item.position, *ground_, nullptr).update(cells[item.position], item, ItemView::Entrance::Quiet);
    }
    ground_->setCascadeOpacityEnabled(true);
    ground_->setPosition(positionFor(start));
    content().addChild(ground_);
}

Vec2 DigScroll::positionFor(Showing showing) const {
    // Raising the ground brings lower rows into the window. With 3 rows more than the board it
    // rises by three cells, which takes 0.9 s at 0.3 s a row.
    return {0, showing == Showing::Board ? 0 : extraRows_ * kCellSize};
}

void DigScroll::scrollTo(Showing end, std::function<void()> done) {
    Action* slide = act::moveTo(static_cast<float>(extraRows_) * kSecondsPerRow, positionFor(end));
    ground_->runAction(act::sequence({slide, act::call(std::move(done))}));
}
