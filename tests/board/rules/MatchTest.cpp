/*
 * Covers swaps and matches: which neighbours may swap, which special a run leaves behind, and how
 * combos score and are praised. Most boards are played through a real swap, but a few tests call
 * the match, swap or combo logic directly to look at a step that a full turn would hide. Failed
 * swaps and the search for moves must leave the board as it was.
 */
#include <gmock/gmock.h>

#include "board/rules/matching/ScoreCountLogic.h"
#include "board/rules/matching/SwapItemLogic.h"
#include "support/board/TestBoard.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Key;

TEST(Specials, FiveInALineLeavesAColourBomb) {
    auto board = boardFrom({". . R . .",  //
                            "R R G R R"});
    // Moves the red down into the gap, which completes five in a row. The bomb stays where it
    // landed and has no colour of its own.
    board.swap({0, 2}, {1, 2});
    EXPECT_EQ(board.specialAt({1, 2}), Special::ColourBomb);
    EXPECT_EQ(board.colourAt({1, 2}), Colour::None);
}

TEST(Specials, TheShapeOfAMatchDecidesWhatItLeavesWhereThePieceWasMoved) {
    // The piece that becomes the special scores the last term and each other piece 10: the wrap
    // comes from five reds, so 4 * 10 + 30. Four in a row, completed from above, leave a column
    // blaster; four in a column, completed from the side, leave a row blaster.
    const struct {
        Rows rows;
        IntCoord from, to;
        Special made;
        int score;
    } cases[]{
        {{"R R . R"}, {0, 3}, {0, 2}, Special::None, 30},
        {{". . R .", "R R . R"}, {0, 2}, {1, 2}, Special::ColumnBlaster, 3 * 10 + 20},
        {{"R #", "R #", ". R", "R #"}, {2, 1}, {2, 0}, Special::RowBlaster, 3 * 10 + 20},
        {{"# R # #", "# R # #", "R . R R"}, {2, 0}, {2, 1}, Special::Wrap, 4 * 10 + 30},
        {{"# # R # #", "# # R # #", "R R . R R", "# # R # #"}, {3, 2}, {2, 2}, Special::ColourBomb, 6 * 10 + 60},
    };
    for (const auto& [rows, from, to, made, score] : cases) {
        SCOPED_TRACE(testing::PrintToString(rows));
        auto board = boardFrom(rows, {.orders = {{order::pieces(Colour::Red)}}});
        board.board().trySwapItem(from, to);
        // Stops at the first points, when the special has just been made and nothing later has
        // added to the score.
        board.stepUntil([&] { return board.score() > 0; });
        EXPECT_EQ(board.specialAt(to), made);
        EXPECT_EQ(board.score(), score);

        board.settle();
        // The red that turned into the special is credited too, so the count equals all reds
        // drawn.
        const auto reds = std::ranges::count(testing::PrintToString(rows), 'R');
        EXPECT_EQ(board.credited(order::pieces(Colour::Red)), reds);
    }
}

TEST(Specials, ALockedGroupOnlyLosesItsLocks) {
    auto board = boardFrom({"RLi RLi RLi RLi ."});
    // Starts the match check by hand at one cell, as no swap is needed for a run that is already
    // there.
    board.board().addNeedCheckMatchPoint({0, 0});
    board.board().setNeedCheckFalling();
    board.board().fallingMatchUpdate(0);
    // Four in a row would leave a special, but here each lock takes the hit: the pieces and the
    // ice stay, and the score is 100 per lock.
    EXPECT_EQ(board.picture(), tidy({"Ri Ri Ri Ri ."}));
    EXPECT_EQ(board.score(), 4 * 100);
}

TEST(Specials, ASpecialUnderTheMergeGoesOffFirst) {
    auto board = boardFrom({"# # R- # # #",  //
                            "R R .  R . S"});
    // The blaster itself lands where the new special is to appear. It has to fire along the row
    // before it is replaced, and the lost snow at the end shows that it did.
    board.swapAndRest({0, 2}, {1, 2});
    EXPECT_EQ(board.typeAt({1, 5}), GameItemType::None);
}

TEST(Swaps, OnlyFreeNeighboursMaySwapAndFencesBounce) {
    auto board = boardFrom({". .w> . .  .n< L",  //
                            ". S   . K  .   #"});
    const auto verdict = [&](IntCoord a, IntCoord b) { return SwapItemLogic::canBeSwaped(board.board(), a, b); };
    EXPECT_EQ(verdict({0, 0}, {0, 1}), SwapVerdict::Yes);
    // A barrier counts from both sides: it belongs to one cell, but the swap is refused whichever
    // cell comes first.
    EXPECT_EQ(verdict({0, 1}, {0, 2}), SwapVerdict::Fenced);
    EXPECT_EQ(verdict({0, 2}, {0, 1}), SwapVerdict::Fenced);
    EXPECT_EQ(verdict({0, 3}, {0, 4}), SwapVerdict::Fenced);
    // In order: the same cell twice, two cells apart, a diagonal, a cell off the board, and then
    // neighbours of which one is held by S, K or L.
    for (const auto& [a, b] : std::vector<std::pair<IntCoord, IntCoord>>{{{0, 0}, {0, 0}},
                                                                         {{0, 0}, {0, 2}},
                                                                         {{0, 1}, {1, 0}},
                                                                         {{0, 0}, {-1, 0}},
                                                                         {{1, 0}, {1, 1}},
                                                                         {{1, 2}, {1, 3}},
                                                                         {{0, 4}, {0, 5}}}) {
        EXPECT_EQ(verdict(a, b), SwapVerdict::No) << testing::PrintToString(a) << testing::PrintToString(b);
    }
}

TEST(Swaps, ASwapWithoutARunIsUndoneAndCostsNothing) {
    const Rows rows{"R R- G @ C"};
    auto board = boardFrom(rows);
    // None of these pairs makes a run, so each swap returns false and the pieces go back.
    EXPECT_FALSE(board.swap({0, 0}, {0, 1}));
    EXPECT_FALSE(board.swap({0, 1}, {0, 2}));
    EXPECT_FALSE(board.swap({0, 3}, {0, 4}));
    EXPECT_EQ(board.picture(), rows);
}

TEST(Swaps, ListingTheMovesChangesNothing) {
    const Rows rows{"R R G R G G", "# # # # # #", "R* G| # R- G%"};
    auto board = boardFrom(rows, {.spareMove = false});
    const auto moves = SwapItemLogic::calculatePossibleSwap(board.board());

    ASSERT_EQ(moves.size(), 3u);
    // The two waiting pieces come first and the one to move last, with delta as its step: the red
    // in column 3 goes one to the left.
    EXPECT_THAT(moves[0].cells, ElementsAre(IntCoord{0, 1}, IntCoord{0, 0}, IntCoord{0, 3}));
    EXPECT_EQ(moves[0].delta, (IntCoord{0, -1}));
    // The same two cells again, but seen from the green that moves right, so one swap is listed
    // once for each colour it completes.
    EXPECT_THAT(moves[1].cells, ElementsAre(IntCoord{0, 4}, IntCoord{0, 5}, IntCoord{0, 2}));
    // A pair that goes off together needs no third piece, so just the two cells are listed.
    EXPECT_THAT(moves[2].cells, ElementsAre(IntCoord{2, 0}, IntCoord{2, 1}));
    EXPECT_EQ(board.picture(), rows);
}

TEST(Combos, EachGroupOfATurnIsWorthMoreThanTheLast) {
    auto board = boardFrom({"R R G R G G"});
    // One swap completes both runs. The first group counts 10 a piece and the second 20, and the
    // count of the combo goes back to 0 once the turn has ended.
    board.swapAndRest({0, 2}, {0, 3});
    EXPECT_EQ(board.score(), 3 * 10 + 3 * 20);
    EXPECT_THAT(board.services().soundsPlayed, Contains(Key("sounds/battle_normal_hit2.mp3")));
    board.settle();
    EXPECT_EQ(board.board().comboCount, 0);
}

TEST(Combos, ALongComboIsPraisedWhenTheTurnEnds) {
    struct Screen : BoardScreen {
        void playComboPraise(std::string_view animation, std::string_view particles) override {
            shown.push_back(std::string(animation) + "/" + std::string(particles));
        }
        std::vector<std::string> shown;
    } screen;
    auto board = boardFrom({"."});
    board.board().setScreen(&screen);
    // Four combos give three praises: 5 earns none, then 6, 9 and 12 each get a higher animation.
    for (int combo : {5, 6, 9, 12}) {
        ScoreCountLogic::addCombo(board.board(), combo);
        ScoreCountLogic::endCombo(board.board());
    }
    EXPECT_THAT(screen.shown, ElementsAre("combo_1/combo", "combo_4/combo", "combo_5/combo_02"));
    EXPECT_THAT(board.services().soundsPlayed, Contains(Key("music/combo_5.mp3")));
    // The hit sounds stop rising at the seventh, so the combos of 9 and 12 share it.
    EXPECT_EQ(board.services().soundsPlayed["sounds/battle_normal_hit7.mp3"], 2);
}

}  // namespace
