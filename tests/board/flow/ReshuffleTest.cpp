/*
 * Puts boards with no move left, and boards that have one, before the reshuffle. The boards are
 * not started, so RefreshItemLogic is called on them directly before a turn has changed them.
 * checkNeedRefresh asks and tryRefresh acts, and afterwards the two have to agree. The last test
 * does the same on forty random levels and compares the result with a copy taken beforehand.
 */
#include <gmock/gmock.h>

#include "board/flow/RefreshItemLogic.h"
#include "board/flow/SwapArea.h"
#include "support/board/RandomLevel.h"
#include "support/board/TestBoard.h"

namespace {

/// A board as drawn, before its first turn could reshuffle it.
Simulation unstarted(const Rows& rows) {
    // The spare move is left out because it would count as a move and hide the case that is drawn.
    return {LevelConfig::create(1, levelFrom(rows, {.spareMove = false})), 1};
}

TEST(Reshuffle, KnowsWhenAMoveIsLeft) {
    for (auto [row, hasMove] : {std::pair{"R R G R", true},
                                {"R R G G", false},
                                {"R R G Rn<", false},
                                {"R R GL R", false},
                                {"RL R G R", true},
                                {"R- G*", true},
                                {"@ G", true}}) {
        EXPECT_EQ(RefreshItemLogic::checkNeedRefresh(unstarted({row}).board()), !hasMove) << row;
    }
}

TEST(Reshuffle, PlantsAMoveWhereverOneIsPossible) {
    // In the third board the two locked reds can be completed by the free red of the bottom row,
    // once it is moved within one swap of them. The fourth board has no free red, so nothing can
    // be planted.
    const struct {
        const char* what;
        Rows rows;
        bool possible;
    } cases[] = {
        {"three of a colour", {"R G R B R"}, true},
        {"only two", {"R G R B G"}, false},
        {"beside pieces that cannot move", {"RL RL G B", "# # # #", "R # # #"}, true},
        {"unless their colour is not to be had", {"RL RL G B", "# # # #", "G # G #"}, false},
        {"no room for a run", {"R R", "R G"}, false},
        {"a partner for a colour bomb", {"@ R"}, true},
        {"but not for a locked one", {"@L R"}, false},
        {"specials stay where they are", {"R- G B-"}, false},
    };
    for (const auto& [what, rows, possible] : cases) {
        auto play = unstarted(rows);
        EXPECT_EQ(RefreshItemLogic::tryRefresh(play.board()), possible) << what;
        EXPECT_EQ(RefreshItemLogic::checkNeedRefresh(play.board()), !possible) << what;
    }
}

TEST(Reshuffle, EveryTemplateIsAMoveAwayFromARun) {
    using enum SwapArea::Shape;
    std::set<std::set<IntCoord>> seen;
    for (SwapArea::Shape shape : {T, L, RL, I}) {
        for (TileSide from : kSides) {
            const SwapArea area({4, 4}, shape, from);
            std::array run{area.target, area.cells[1], area.cells[2]};
            // Once the cells are sorted, two neighbours and an equal second step prove a straight
            // run of three.
            std::ranges::sort(run);
            EXPECT_TRUE(areNeighbours(run[0], run[1]) && run[2] - run[1] == run[1] - run[0]);
            // A set of sets ignores the order of the cells, so a size of 16 means that four shapes
            // from four sides never give the same layout twice.
            seen.emplace(area.cells.begin(), area.cells.end());
        }
    }
    EXPECT_EQ(seen.size(), 16u);
}

TEST(Reshuffle, MovesOnlyPlainPiecesAndLeavesAMoveButNoRun) {
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Simulation play(LevelConfig::create(1, support::randomLevel(seed)), seed);
        GameBoardLogic& board = play.board();
        const Grid<GameItemData> before = board.gameItemMap;
        ASSERT_TRUE(RefreshItemLogic::tryRefresh(board));
        EXPECT_FALSE(RefreshItemLogic::checkNeedRefresh(board));

        std::set<IntCoord> origins;
        int moved = 0;
        for (IntCoord pos : kAllCells) {
            const GameItemData& item = board.itemAt(pos);
            // After tryRefresh an item's position still names the cell it came from, so it finds
            // the old item in the copy. A piece that went from {0, 0} to {3, 5} is met at pos {3,
            // 5} with position {0, 0}.
            const GameItemData& was = before[item.position];
            origins.insert(item.position);
            moved += item.position != pos;
            EXPECT_TRUE(item.position == pos || (was.isRefreshable() && before[pos].isRefreshable()));
            EXPECT_EQ(std::tie(item.itemType, item.color, item.gunKind),
                      std::tie(was.itemType, was.color, was.gunKind));
            EXPECT_FALSE(item.isRefreshable() && board.checkMatchQuick(pos, item.color));
        }
        // As many origins as cells means that no piece was lost or used twice.
        EXPECT_EQ(origins.size(), kAllCells.size());
        EXPECT_EQ(RefreshItemLogic::runRefreshAction(board, false, {}), moved);
    }
}

}  // namespace
