/*
 * Credits orders directly and through play, and checks what is counted and what the screen is
 * told. TargetRow takes the place of the screen and records the remaining count and the origin of
 * each call. Other tests show how collect floors change what earns a credit, and how floor orders
 * get their counts from the board.
 */
#include <gmock/gmock.h>

#include "support/board/TestBoard.h"

namespace {

using testing::ElementsAre;

constexpr OrderKey kRed = order::pieces(Colour::Red);

struct TargetRow : BoardScreen {
    void setTargetNumber(OrderKey, int remaining, BoardPoint from, int) override {
        shown.push_back(remaining);
        lastOrigin = from;
    }

    std::vector<int> shown;
    BoardPoint lastOrigin;
};

TEST(Orders, ACreditCountsUntilTheOrderIsFilled) {
    // The board keeps a pointer to the row, so the row is declared first and outlives it.
    TargetRow row;
    auto play = boardFrom({"R"}, {.orders = {{kRed, 2}}});
    play.board().setScreen(&row);

    const auto credit = [&] { return play.board().tryDoOrderList({0, 0}, kRed); };
    // Elements in braces are evaluated from left to right, so these are the first, second and
    // third credit. Two fill the order and the third is refused.
    EXPECT_THAT((std::array{credit(), credit(), credit()}), ElementsAre(true, true, false));
    EXPECT_FALSE(play.board().tryDoOrderList({0, 0}, order::kSnow));
    EXPECT_THAT(row.shown, ElementsAre(1, 0, 0));
}

TEST(Orders, ARafflesiaHitFliesFromTheMiddleOfTheFlower) {
    TargetRow row;
    auto play = boardFrom({"R"}, {.orders = {{order::kRafflesiaHit}}});
    play.board().setScreen(&row);

    play.board().tryDoOrderList({2, 3}, order::kRafflesiaHit);
    EXPECT_EQ(row.lastOrigin, (BoardPoint{210, 490}));
}

TEST(Orders, WithCollectFloorsAPlainMatchEarnsNothing) {
    using enum GameItemStatusType;
    struct Case {
        IntCoord cell;
        GameItemStatusType status;
        bool shown;
        int credited;
    };
    // The G of the drawing lies on a floor that collects red. A plain red then earns nothing by
    // being matched, while a hit or a matched special does earn. The idle case is credited
    // although both calls return false.
    const Case cases[] = {
        {{0, 0}, Matched, false, 0}, {{0, 0}, Hit, true, 1}, {{0, 1}, Matched, true, 1}, {{0, 0}, Idle, false, 1}};
    for (const Case& each : cases) {
        // Each case gets a new board, so credits do not add up from one case to the next.
        auto play = boardFrom({"R R- G+collect:R"}, {.orders = {{kRed}}});
        EXPECT_EQ(play.board().checkOrderList(each.cell, kRed, {.status = each.status}), each.shown);
        EXPECT_EQ(play.board().tryDoOrderList(each.cell, kRed, {.status = each.status}), each.shown);
        EXPECT_EQ(play.credited(kRed), each.credited);
    }
}

TEST(Orders, FloorOrdersTakeTheirCountsFromTheBoard) {
    auto play = boardFrom({"g m m . +flip"}, {.orders = {{order::kMoss, 0}}});
    // Moss counts its two cells. Gold counts the two moss cells, the plain one and the spare
    // move's two, which makes five; the gilded cell and the flip cell are left out. The gold order
    // was not in the level, so it is added and logged.
    EXPECT_THAT(play.board().getTargetList(),
                ElementsAre(Target{order::kMoss, 2, false}, Target{order::kGoldFloor, 5, false}))
        << "the spare move's two cells can be gilded too";
    EXPECT_THAT(play.services().messages, ElementsAre("no gold floor in target"));
}

TEST(Orders, GoldLaidByTheLastMoveWinsTheLevel) {
    // The first cell has gold already, so the run lays it on the other two cells and fills the
    // order just as the moves run out.
    auto play = boardFrom({"Rg R G R"}, {.orders = {{order::kGoldFloor, 2}}, .moves = 1});
    play.swap({0, 3}, {0, 2});
    EXPECT_EQ(play.outcome(), Outcome::Won);
}

}  // namespace
