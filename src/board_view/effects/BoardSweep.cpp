/*
 * Turns each cell's place into a delay for its fade. Opening measures the distance from the middle
 * of the used box, closing counts steps along a randomly drawn heading, and `CellEffects` runs the
 * fades.
 */
#include "board_view/effects/BoardSweep.h"

#include <algorithm>

#include "board_view/BoardCells.h"
#include "board_view/effects/CellEffects.h"
#include "board_view/frame/BoardFrame.h"
#include "engine/base/Random.h"

namespace {

constexpr float kSecondsPerCell = 0.12f;
constexpr float kLastFadeSeconds = 0.3f;

struct Sweep {
    IntCoord heading;
    // The share of `kSecondsPerCell` that one step takes: at 0.5, six steps make 6 * 0.12 * 0.5 =
    // 0.36 seconds.
    float pace = 0.5f;

    /// How many cells the sweep crosses before it reaches this one.
    int stepsTo(IntCoord cell) const {
        // Against the index, the last cell is one step in, not zero. Steps count from the edge of
        // the grid, not of the used box.
        const auto along = [](int way, int index) { return way == 0 ? 0 : way > 0 ? index : kBoardSize - index; };
        return along(heading.row, cell.row) + along(heading.col, cell.col);
    }
};

/// Two for a tall board, four for any, two for a wide one.
constexpr Sweep kSweeps[]{{{1, 0}}, {{-1, 0}, 0.75f}, {{1, 1}}, {{-1, -1}}, {{-1, 1}}, {{1, -1}}, {{0, 1}}, {{0, -1}}};
constexpr int kFirstDiagonal = 2;
constexpr int kLastDiagonal = 5;

// A tall box draws from entries 0 to 5, a wide one from 2 to 7, a square one from the diagonals
// alone.
const Sweep& drawSweep(const BoardFrame::UsedBox& box) {
    const int first = box.rows > box.cols ? 0 : kFirstDiagonal;
    const int last = box.rows < box.cols ? static_cast<int>(std::size(kSweeps)) - 1 : kLastDiagonal;
    return kSweeps[engine::Random::looks().between(first, last)];
}

float secondsAcross(const BoardFrame::UsedBox& box) {
    return static_cast<float>(std::max(box.rows, box.cols)) * kSecondsPerCell;
}

}  // namespace

float BoardSweep::showOpening(BoardCells& cells, const BoardFrame& frame) {
    const engine::Vec2 middle = frame.usedBox().area().centre();
    for (ItemView& view : cells) {
        CellEffects::showOpening(view, engine::distance(view.centre(), middle) / kCellSize * kSecondsPerCell);
    }
    return secondsAcross(frame.usedBox());
}

float BoardSweep::showClosing(BoardCells& cells, BoardFrame& frame) {
    const Sweep& sweep = drawSweep(frame.usedBox());
    for (ItemView& view : cells) {
        const float delay = static_cast<float>(sweep.stepsTo(view.cell())) * kSecondsPerCell * sweep.pace;
        CellEffects::showClosing(view, delay);
        frame.showClosing(view.cell(), delay);
    }
    // For nine rows by seven columns: 1.08 + 0.12 + 0.3 = 1.5 seconds.
    return secondsAcross(frame.usedBox()) + kSecondsPerCell + kLastFadeSeconds;
}
