/*
 * Plays turns on boards that could go on feeding themselves with matches, and checks that such a
 * turn still ends. Producers, a spout, a short palette or ripening dandelions keep the board
 * supplied, and a cross blast starts the turn. Afterwards the board has to take input again, be at
 * rest and have a piece in its first cell. The second test blasts the same board twice to see that
 * the spout still delivers in the next turn.
 */
#include <gmock/gmock.h>

#include "support/board/TestBoard.h"
#include "support/board/Unrest.h"

namespace {

const std::string kPlainRow = ". . . . . . . . .";

Rows fullBoardUnder(const std::string& topRow) {
    Rows rows(kBoardSize, kPlainRow);
    rows.front() = topRow;
    return rows;
}

TEST(RunawayTurns, EndWithAFullBoardWhateverFeedsThem) {
    const struct {
        const char* what;
        Rows rows;
        int colours;
    } cases[] = {
        {"producers of specials", fullBoardUnder("z z z z z z z z z"), 4},
        {"two colours", fullBoardUnder(kPlainRow), 2},
        {"a spout of one colour", {"s1", ".", "."}, kColourCount},
        {"a spout over a floor that collects its colour", {"s1", "collect:R"}, kColourCount},
        {"a dandelion whose seeds ripen it", {"y y y y y", "y y R*d y y", "y y y y y"}, kColourCount},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        auto board = boardFrom(each.rows, {.legend = {{'z', "wrap-producer"}, {'y', "landing"}},
                                           .refill = true,
                                           .deal = true,
                                           .edit = [&](LevelGameData& level) {
                                               level.numberOfColours = each.colours;
                                               // Rule 1 has a single entry, which leaves the spout
                                               // nothing to choose from.
                                               level.cannonRules[1] = {.PRDatas = {{"1_2", 1}}};
                                               level.roosts = {"10000_10000_81"};
                                           }});
        // The dandelion is levelled up before the turn, so the blast meets it ripe.
        for (GameItemData& item : board.board().gameItemMap) {
            if (item.hasDandelion()) item.dandelion.levelup(Dandelion::kRipeLevel);
        }
        board.use(PropId::CrossBlast, {1, 0});
        EXPECT_TRUE(board.board().takesInput());
        EXPECT_EQ(support::unrestOf(board.board()), "");
        EXPECT_FALSE(board.itemAt({0, 0}).isEmpty);
    }
}

TEST(RunawayTurns, LeaveTheProducersAsTheyWereForTheNextTurn) {
    auto board = boardFrom({"s1", ".", "."}, {.edit = [](LevelGameData& level) {
                               level.cannonRules[1] = {.PRDatas = {{"1_2", 1}}};
                           }});
    board.use(PropId::CrossBlast, {0, 0});
    // The score runs on from turn to turn, so the second turn's share is the difference.
    const int firstScore = board.score();
    board.use(PropId::CrossBlast, {0, 0});
    // The two turns need not score alike, so half is enough. The division drops the remainder:
    // after a first turn of 1001 points the second needs at least 501.
    EXPECT_GT(board.score() - firstScore, firstScore / 2);
}

}  // namespace
