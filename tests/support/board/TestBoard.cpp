/*
 * Turns drawn rows into a checked level, plays it as a `Simulation` and draws the board again for
 * comparison. `levelFrom` fills the level from the drawing, paints uncoloured cells, adds the
 * spare move and applies the test's own edit before the check. `TestBoard` then steps the board
 * until it rests, within a limit of frames, and fails the test if it doesn't. `picture` writes
 * only the colours that the drawing names.
 */
#include "support/board/TestBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/flow/StateMachine.h"
#include "board/levels/LevelCheck.h"
#include "board/levels/LevelNames.h"
#include "support/board/CellPicture.h"

namespace {

// Both bombs are walled above and the first also on its left. The board's edge closes the other
// sides, so they can be swapped only with each other.
constexpr auto kSpareMove = "# # # # # # # @w^< @w^";

BoardDrawing drawingOf(const Rows& rows, const BoardSetup& setup) {
    using enum BoardDrawing::Producers;
    return {rows, setup.legend, setup.refill ? AlongTheTop : AsDrawn};
}

void addSpareMove(LevelGameData& level) {
    Rows rows(kBoardSize);
    rows.back() = kSpareMove;
    LevelGameData corner;
    BoardDrawing{rows}.drawInto(corner);

    constexpr int kRow = kBoardSize - 1;
    constexpr std::array kCols{kBoardSize - 2, kBoardSize - 1};
    // Free means that both cells are "0". If the drawing uses even one, neither is touched.
    if (std::ranges::any_of(kCols, [&](int col) { return level.tileMap[kRow][col] != "0"; })) return;
    for (int col : kCols) {
        level.tileMap[kRow][col] = corner.tileMap[kRow][col];
        level.specialAnimalMap[kRow][col] = corner.specialAnimalMap[kRow][col];
    }
}

/// Neighbouring columns share no colour, and each column alternates its two.
void paintFillers(IntGrid& animalDefs) {
    constexpr Colour kFillers[2][2]{{Colour::Brown, Colour::Yellow}, {Colour::Blue, Colour::Purple}};
    const int bomb = DrawnCell{.special = Special::ColourBomb}.animalDef();
    for (size_t row = 0; row < animalDefs.size(); ++row) {
        for (size_t col = 0; col < animalDefs[row].size(); ++col) {
            int& def = animalDefs[row][col];
            // A colour bomb has no colour of its own and would otherwise be painted as if the
            // drawing had forgotten it.
            if (def == bomb || GameItemData::colourOfAnimalDef(def) != Colour::None) continue;
            // Or-ing keeps a special that was drawn without a colour. Column 0 goes brown, yellow,
            // brown, and column 1 blue, purple, blue.
            def |= DrawnCell{.colour = kFillers[col % 2][row % 2]}.animalDef();
        }
    }
}

void report(const std::vector<LevelFault>& faults) {
    for (const LevelFault& fault : faults) {
        ADD_FAILURE() << "the drawing, at " << testing::PrintToString(fault.cell.value_or(kNoCell)) << ": "
                      << fault.text;
    }
}

std::string join(const auto& cells) {
    std::string row;
    for (const auto& cell : cells) row.append(row.empty() ? "" : " ").append(cell);
    return row;
}

}  // namespace

LevelGameData levelFrom(const Rows& rows, const BoardSetup& setup) {
    LevelGameData level;
    level.gameModeName = allGameMode[static_cast<size_t>(setup.mode)];
    level.moveLimit = setup.moves;
    level.numberOfColours = kColourCount;
    level.randomSeed = setup.seed;
    level.scoreTargets = {10, 20'000, 30'000};
    for (const auto& goal : setup.orders) level.orderList.push_back({nameOf(goal.key), goal.count});

    report(drawingOf(rows, setup).drawInto(level));
    if (!setup.deal) paintFillers(level.specialAnimalMap);
    if (setup.spareMove) addSpareMove(level);
    if (setup.edit) setup.edit(level);
    // Comes last, so that it also covers the spare move and whatever `edit` changed.
    report(checkLevel(level));
    return level;
}

TestBoard::TestBoard(const Rows& rows, const BoardSetup& setup)
    : Simulation(LevelConfig::create(1, levelFrom(rows, setup)), setup.seed), drawing_(rows), legend_(setup.legend) {
    EXPECT_TRUE(isPlayable() && start()) << "the board does not start";
}

bool TestBoard::swap(IntCoord from, IntCoord to) {
    const int movesMade = board().stepCount;
    EXPECT_TRUE(Simulation::swap(from, to)) << "the turn does not end";
    // The count of steps is compared after the turn has ended, which tells a swap that stood from
    // one that was taken back.
    return board().stepCount > movesMade;
}

void TestBoard::swapAndRest(IntCoord from, IntCoord to) {
    ASSERT_TRUE(board().trySwapItem(from, to)) << "these cells cannot be swapped";
    // The board may still count as stable just after the swap, and then the second wait would end
    // at once. So this one first sees it leave that state or take input again.
    stepUntil([this] { return !board().boardStable || board().takesInput(); });
    stepUntil([this] { return board().boardStable; });
}

void TestBoard::passTurn() {
    board().useMoves();
    board().setNeedCheckFalling();
    // Enters the turn at the falling stage, after the move has been spent, and lets the state
    // machine run on from there.
    board().stateMachine->changeState(GameStateId::FallingMatch);
    EXPECT_TRUE(settle()) << "the turn does not end";
}

bool TestBoard::use(PropId id, IntCoord first, IntCoord second) {
    if (!board().useProps(id, first, second)) return false;
    stepUntil([this] { return board().propActionList.empty(); });
    EXPECT_TRUE(settle()) << "the turn does not end";
    return true;
}

void TestBoard::stepUntil(const std::function<bool()>& done) {
    // `done` is tested before each step, so a condition that already holds costs no frame.
    for (int frame = 0; frame < kMaxTurnFrames && !done(); ++frame) step();
    EXPECT_TRUE(done()) << "waited in vain";
}

int TestBoard::credited(OrderKey key) const {
    const GameItemOrderData* order = board().getOrder(key);
    // A missing order fails the test but doesn't stop it, hence the null check below.
    EXPECT_NE(order, nullptr) << "the set-up has no order " << nameOf(key);
    return order ? order->done : 0;
}

Rows TestBoard::picture() const {
    std::set<Colour> named;
    for (const auto& row : drawing_) {
        for (std::string_view cell : splitMarks(row)) named.insert(DrawnCell::parse(cell, legend_).colour);
    }
    Rows rows;
    // The picture takes its size from the drawing, but rows beyond the board's height are left
    // out.
    for (int row = 0; row < std::min<int>(drawing_.size(), kBoardSize); ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < std::ssize(splitMarks(drawing_[row])); ++col) {
            cells.push_back(pictureOf(board().cellAt({row, col}), board().itemAt({row, col}), named));
        }
        rows.push_back(join(cells));
    }
    return rows;
}

Rows tidy(const Rows& rows) {
    Rows tidied;
    // Uses the same `join` as `picture`, so spacing in the drawing makes no difference to a
    // comparison.
    for (const auto& row : rows) tidied.push_back(join(splitMarks(row)));
    return tidied;
}

// GoogleTest finds this function by its name and uses it to show cells in failure messages.
void PrintTo(IntCoord pos, std::ostream* out) {
    *out << '{' << pos.row << ", " << pos.col << '}';
}
