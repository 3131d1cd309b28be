/*
 * Covers what a player can do to a waiting board: swap, use a booster during play or before the
 * level, or hesitate until a hint comes. A refused action has to leave the board waiting and the
 * booster unspent. The services object records boosters and sounds, and the tests read their
 * results from it.
 */
#include <gmock/gmock.h>

#include "board/ports/BoardSounds.h"
#include "support/board/TestBoard.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Swaps, AreTakenOnlyWhileTheBoardWaits) {
    auto play = boardFrom({"R R G R"});
    // A swap that leaves the board is refused without making it busy, so the next one is still
    // taken. The third is refused because the second is under way.
    EXPECT_FALSE(play.board().trySwapItem({0, 0}, {-1, 0}));
    EXPECT_TRUE(play.board().trySwapItem({0, 3}, {0, 2}));
    EXPECT_FALSE(play.board().trySwapItem({0, 0}, {0, 1}));
}

TEST(Boosters, ARefusedOneChangesNothing) {
    struct Case {
        PropId id;
        IntCoord first;
        IntCoord second;
    };
    // Among the refusals are cells off the board, pieces the booster does not work on, a locked
    // partner, and two cells that are not neighbours. The last two boosters name no cell.
    const Case cases[] = {
        {PropId::Hammer, {0, 0}},
        {PropId::CrossBlast, {0, 1}},
        {PropId::WrapBlast, kNoCell},
        {PropId::Hammer, {0, 9}},
        {PropId::ColourBlast, {0, 2}},
        {PropId::ForceSwap, {0, 2}, {0, 3}},
        {PropId::ForceSwap, {0, 2}, {0, 4}},
        {PropId::Reshuffle},
        {PropId::StartMoves},
    };
    // One board serves all cases, so a booster that changed something would show up in the checks
    // after the loop.
    auto play = boardFrom({"I Q @ RL G-"});
    for (const Case& each : cases) {
        EXPECT_FALSE(play.board().useProps(each.id, each.first, each.second)) << static_cast<int>(each.id);
    }
    EXPECT_TRUE(play.board().takesInput());
    EXPECT_THAT(play.services().propsUsed, IsEmpty());
}

TEST(Boosters, StillWorkAfterABlackFurballHasBeenDisturbed) {
    auto play = boardFrom({"R R G R", "F S S S"});
    // The run above the furball disturbs it, which is the state the hammers have to cope with.
    play.swap({0, 3}, {0, 2});
    EXPECT_TRUE(play.use(PropId::Hammer, {1, 0}));
    EXPECT_TRUE(play.use(PropId::Hammer, {1, 3}));
    EXPECT_THAT(play.services().propsUsed, ElementsAre(PropId::Hammer, PropId::Hammer));
}

TEST(Boosters, ThoseChosenBeforeTheLevelLastAsLongAsThePlainPieces) {
    auto play = boardFrom({"R GL G"});
    play.services().selectedProps = {PropId::StartMoves, PropId::StartColourBomb, PropId::StartWrap};

    EXPECT_TRUE(play.board().usePrevProps());
    EXPECT_TRUE(play.settle());

    // StartMoves adds three to the usual twenty.
    EXPECT_EQ(play.board().moveCount, 23);
    // The bomb may land on either of the two unlocked pieces, so the order is left open. StartWrap
    // finds no use and stays selected.
    EXPECT_THAT((std::array{play.specialAt({0, 0}), play.specialAt({0, 2})}),
                testing::UnorderedElementsAre(Special::None, Special::ColourBomb));
    EXPECT_THAT(play.services().selectedProps, ElementsAre(PropId::StartWrap));
}

TEST(Hint, RepeatsWhileThePlayerHesitatesButNotInATutorial) {
    constexpr int kInterval = 510;
    auto play = boardFrom({"R R G R"}, {.spareMove = false});
    // This is a reference to the live count, so it shows new hints without being fetched again.
    const int& hints = play.services().soundsPlayed[std::string(sound::kHint)];
    EXPECT_EQ(play.board().hint.adviseCells().back(), (IntCoord{0, 3}));
    EXPECT_EQ(play.board().hint.adviseDirection(), (IntCoord{0, -1}));

    // After 509 frames there is no hint. Frame 510 brings the first and frame 1020 the second.
    play.step(kInterval - 1);
    EXPECT_EQ(hints, 0);
    play.step(1 + kInterval);
    EXPECT_EQ(hints, 2);

    play.services().tutorialRunning = true;
    play.step(kInterval);
    EXPECT_EQ(hints, 2);

    play.board().trySwapItem({0, 3}, {0, 2});
    EXPECT_FALSE(play.board().hint.adviseShown());
}

}  // namespace
