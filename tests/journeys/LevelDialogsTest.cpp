/*
 * Plays through the dialogs around a level: its start, the offers after a loss, the shops for
 * lives and boosters, and the doubling of coins. The fixture builds a small catalogue of its own,
 * in which chosen levels are sure to be lost, and presets the saved player before the game runs.
 * The tests then tap buttons by name, wait for the next form, and compare moves, lives, coins and
 * gems with what was saved. Those amounts carry over from step to step, so the order of the taps
 * matters.
 */
#include <fmt/core.h>

#include "board/GameBoardLogic.h"
#include "common/LevelStart.h"
#include "common/tables/RDTeachData.h"
#include "component/ui/UIManager.h"
#include "player/GameData.h"
#include "player/offers/FirstValueGiftManager.h"
#include "player/profile/UserManager.h"
#include "screens/level/UIFormGame.h"
#include "screens/level/boosters/BoosterControl.h"
#include "screens/level/boosters/PropItemPanel.h"
#include "screens/level/dialogs/UIFormCoinDouble.h"
#include "support/component/Content.h"
#include "support/journey/Journey.h"

namespace {

using Answer = DesktopHost::Answer;
using testing::ElementsAre;

// Beyond the campaign, so that none has a tutorial.
constexpr int kEasyWin = 71;
// One move cannot collect 500 red and 400 blue, so each play of this level ends in a loss.
constexpr int kHopeless = 72;
// Also lost, as one move cannot make five pairs of bombs.
constexpr int kNearMiss = 73;
// The last level in the catalogue, so the number after it is a level that does not exist.
constexpr int kTopLevel = 74;

// Writes levels 1 to 74 as source files, all with the same open board of nine by nine cells. Only
// the rules differ: "levels/072.yaml" gets one move and the hopeless goals, "levels/071.yaml"
// twenty moves and three red.
support::SourceFiles levels() {
    std::string board = "board: |\n";
    for (int row = 0; row < 9; ++row) board += "  . . . . . . . . .\n";
    support::SourceFiles files;
    for (int id = 1; id <= kTopLevel; ++id) {
        const char* rules = id == kHopeless   ? "moves: 1\ngoals: {red: 500, blue: 400}"
                            : id == kNearMiss ? "moves: 1\ngoals: {bomb+bomb: 5}"
                                              : "moves: 20\ngoals: {red: 3}";
        files[fmt::format("levels/{:03}.yaml", id)] = fmt::format(
            "{}\ncolours: [red, green, blue, yellow, purple]\nstars: [10, 20, 30]\nrewards: [10, 20, 30]\n{}", rules,
            board);
    }
    return files;
}

class LevelDialogs : public support::Journey {
protected:
    LevelDialogs() {
        // The catalogue is a member with its own initialiser, so it is already built when this
        // body runs, and it lives as long as the fixture. A game that is restarted within a test
        // can therefore read the same file again.
        options().levels = catalogue_.out().path("data/levels.json");
        preset("UserDefault_TopLevelId", kTopLevel);
        for (const char* key : {"IsNewPlayer", "isFirstTimeEnterGame", "isFirstTimeEnterMapCover"}) {
            preset(std::string("UserDefault_") + key, "false");
        }
        preset("UserDefault_isFirstMapTeachingComplete", "true");
    }

    static UserManager& user() { return UserManager::instance(); }

    void openLevelStart(int level) {
        game().until("cover");
        zun::openLevelStart(level);
        game().until("standby");
    }

    /// The pre-level boosters are copies of one element, so they are tapped by their place in the row.
    void tapBooster(int index) {
        // The element found by name serves as the middle of the row, and its neighbours lie 170 to
        // either side: index 0 is touched at -170, 1 at 0 and 2 at +170.
        const engine::Vec2 middle = game().element("standby", "or15").convertToWorldSpace({0, 0});
        game().touch(middle + engine::Vec2(170 * (index - 1), 0));
        game().wait(20);
    }

    void playUntil(int level, const std::string& form) {
        openLevelStart(level);
        game().tap("standby", "bt2");
        game().until("goal");
        board().ready();
        // Nothing is tapped after the play has ended. Waiting for "retry" therefore means letting
        // any offer that comes before it run out by itself.
        board().playToTheEnd();
        game().until(form);
    }

    void tapAndAwait(const std::string& form, const std::string& button, const std::string& next) {
        game().tap(form, button);
        game().until(next);
    }

    /// Waits for the board to be the player's again, and returns the moves left.
    int movesAfterContinue() {
        // A lost level has no moves left, so a count above zero shows that the continue was
        // granted. Input and a single open form are awaited as well, since the moves can arrive
        // before the dialogs are gone.
        game().until([&] { return board().logic().moveCount > 0; }, "the continue");
        board().ready();
        EXPECT_TRUE(board().logic().takesInput());
        game().until([&] { return board().logic().takesInput() && game().forms().size() == 1; }, "the board");
        return board().logic().moveCount;
    }

private:
    const support::Content catalogue_{levels()};
};

TEST_F(LevelDialogs, ChosenBoostersArePaidFromStockOrCoinsWhenTheLevelStarts) {
    preset("UserDefault_SecondaryCurrency", 400);
    preset("UserDefault_Props", "9_2,");
    // Saved as "72_25,". With stars at 10, 20 and 30 points, 25 is past the second mark and short
    // of the third, hence the two checks below.
    preset("UserDefault_Score", fmt::format("{}_25,", kHopeless));
    openLevelStart(kHopeless);
    EXPECT_TRUE(isShown("standby", "or33"));
    EXPECT_FALSE(isShown("standby", "or34"));

    // One of the three comes out of stock, which falls from 2 to 1. One reserves 200 of the 400
    // coins, and the last finds too few left. The coins themselves stay at 400 until the level
    // starts.
    for (int booster : {0, 1, 2}) tapBooster(booster);
    shot("standby");
    EXPECT_EQ(GameData::instance().reservedCoins, 200) << "the colour bomb costs more than is left";
    EXPECT_EQ(user().coins(), 400);

    tapAndAwait("standby", "bt2", "goal");
    board().ready();
    EXPECT_EQ(savedInt("UserDefault_SecondaryCurrency"), 200);
    EXPECT_EQ(saved("UserDefault_Props"), "9_1,");
    EXPECT_EQ(savedInt("UserDefault_Energy"), 4);
    // The level's single move and three more from the chosen booster.
    EXPECT_EQ(movesAfterContinue(), 1 + 3);
}

TEST_F(LevelDialogs, AChoiceIsForgottenOnEveryWayOutThatStartsNoLevel) {
    // Without lives, the start button leads to the life shop instead of the level, which the
    // second and third ways out rely on.
    preset("UserDefault_Energy", 0);
    preset("UserDefault_UpdateTime", std::to_string(kNow));
    const std::function<void()> waysOut[] = {
        [&] { game().tap("standby", "bt1"); },
        [&] {
            tapAndAwait("standby", "bt2", "life_shop");
            game().tap("life_shop", "bt1");
        },
        [&] {
            tapAndAwait("standby", "bt2", "life_shop");
            restart();
        },
    };
    // The ways share one game and one player, so a choice or a reservation left behind by one of
    // them would show in the next.
    for (const auto& leave : waysOut) {
        openLevelStart(kEasyWin);
        tapBooster(0);
        ASSERT_TRUE(GameData::instance().prevPropSelection[PropId::StartMoves]);
        leave();
        game().untilClosed("standby");
        game().wait(2);
        EXPECT_FALSE(GameData::instance().prevPropSelection[PropId::StartMoves]);
        EXPECT_EQ(GameData::instance().reservedCoins, 0);
        EXPECT_EQ(user().coins(), 1000);
    }
}

TEST_F(LevelDialogs, WithNoLivesTheLevelStartsOnceSomeAreBought) {
    preset("UserDefault_Energy", 0);
    preset("UserDefault_UpdateTime", std::to_string(kNow));
    preset("UserDefault_PrimaryCurrency", 50);
    openLevelStart(kEasyWin);

    tapAndAwait("standby", "bt2", "life_shop");
    game().tap("life_shop", isShown("life_shop", "bt3") ? "bt3" : "bt4");
    game().until("goal");

    // The purchase fills the lives from 0 to 5, and the start of the level takes one.
    EXPECT_EQ(savedInt("UserDefault_Energy"), 4);
}

TEST_F(LevelDialogs, AMissingLevelIsNotStartedAndCostsNothing) {
    openLevelStart(kTopLevel + 1);
    game().tap("standby", "bt2");
    game().untilClosed("standby");
    // Gives a level that was started by mistake the time to appear before the forms are listed.
    game().wait(120);

    EXPECT_THAT(game().forms(), ElementsAre("cover"));
    EXPECT_EQ(user().lives(), 5);
}

TEST_F(LevelDialogs, TheBoostersUnlockOnceAtLevelSix) {
    preset("UserDefault_TopLevelId", 5);
    openLevelStart(3);
    tapBooster(0);
    shot("standby_locked");
    EXPECT_FALSE(GameData::instance().prevPropSelection[PropId::StartMoves]);

    preset("UserDefault_TopLevelId", 6);
    // The new top level is preset, so the game has to start again to read it. The tap that chose
    // nothing at level 5 must now choose the booster.
    restart();
    openLevelStart(6);
    game().wait(120);
    tapBooster(0);
    EXPECT_TRUE(GameData::instance().prevPropSelection[PropId::StartMoves]);
    EXPECT_EQ(saved("preItemIsOpen"), "true");
}

TEST_F(LevelDialogs, ALevelWithATutorialStillToComeTakesNoBoosters) {
    start();
    // The map is ordered by level, so its last key is the highest level with a tutorial. It can be
    // read only once the game runs, which is why the top level is set on the live player and not
    // preset.
    const int level = zun::runData<zun::RDTeachData>().getTeachDataMap().rbegin()->first;
    user().setTopLevelId(level);
    openLevelStart(level);
    tapBooster(0);
    EXPECT_FALSE(GameData::instance().prevPropSelection[PropId::StartMoves]);
}

TEST_F(LevelDialogs, ContinuesCostMoreEachTimeAndADoubleTapPaysOnce) {
    // Enough for exactly two continues: 49 gems less 9 leave 40, and less 16 leave 24. The third
    // costs more than that, so it opens the shop and the 24 remain.
    preset("UserDefault_PrimaryCurrency", 9 + 16 + 24);
    playUntil(kHopeless, "more5");
    game().wait(200);
    shot("more5");

    game().tap("more5", "bt3");
    // Sent straight after the first tap. Were it paid as well, fewer than 40 gems would be left.
    game().tap("more5", "bt3");
    EXPECT_EQ(movesAfterContinue(), 5);
    EXPECT_EQ(savedInt("UserDefault_PrimaryCurrency"), 16 + 24);

    board().playToTheEnd();
    game().until("more5");
    shot("more5_plain");
    game().tap("more5", "bt2");
    EXPECT_EQ(movesAfterContinue(), 5);

    board().playToTheEnd();
    game().until("more5");
    tapAndAwait("more5", "bt2", "shop");
    game().wait(1200);
    EXPECT_TRUE(game().isOpen("more5")) << "the countdown waits for the shop";
    // Back closes only the shop. The offer beneath is not tapped again, so its countdown runs on
    // and ends in "retry".
    game().back();
    game().until("retry");
    EXPECT_EQ(user().gems(), 24);
}

TEST_F(LevelDialogs, AVideoContinuesOnceALevel) {
    playUntil(kHopeless, "more5");
    // The answer is set before the tap, so that the host has it ready when the video is asked for.
    game().host().answerWith(Answer::Yes);
    game().tap("more5", "bt4");
    EXPECT_EQ(movesAfterContinue(), 5);
    EXPECT_EQ(savedInt("UserDefault_ReviveCount"), 1);

    board().playToTheEnd();
    game().until("more5");
    EXPECT_FALSE(isShown("more5", "bt4"));
}

TEST_F(LevelDialogs, TheRevivePackContinuesWithBoostersAndCanBeHidden) {
    playUntil(kNearMiss, "more5");
    game().back();
    game().until("re_gift");
    game().tap("re_gift", "bt4");
    game().wait(10);
    shot("re_gift");
    game().host().answerWith(Answer::Yes);
    game().tap("re_gift", "bt2");
    // Five moves as with any other continue, and three from the booster in the pack.
    EXPECT_EQ(movesAfterContinue(), 5 + 3);
    EXPECT_EQ(savedInt("UserDefault_PrimaryCurrency"), 9);

    board().playToTheEnd();
    game().until("more5");
    shot("more5_pack");
    tapAndAwait("more5", "bt5", "re_gift");
    EXPECT_TRUE(isShown("re_gift", "bt3")) << "at the full price now";
    tapAndAwait("re_gift", "bt1", "retry");
}

// Lives are followed across the whole test. The first start leaves 4 and the second 3; after the
// restart a third leaves 2. Backing out of the level start at the end must take no more.
TEST_F(LevelDialogs, AfterALossAnotherTryCostsALifeAndGivingUpLeavesTheLevel) {
    playUntil(kHopeless, "retry");
    shot("retry");
    EXPECT_TRUE(FirstValueGiftManager::instance().isOpen());

    tapAndAwait("retry", "bt1", "standby");
    tapAndAwait("standby", "bt2", "goal");
    EXPECT_EQ(savedInt("UserDefault_Energy"), 3);
    board().ready();
    board().playToTheEnd();
    game().until("retry");
    game().tap("retry", "bt2");
    game().wait(60);
    EXPECT_TRUE(game().isOpen("lose_life2"));
    shot("lose_life2");
    game().untilClosed("battleui");

    restart();
    playUntil(kHopeless, "retry");
    tapAndAwait("retry", "bt1", "standby");
    game().back();
    game().untilClosed("battleui");
    EXPECT_EQ(savedInt("UserDefault_Energy"), 2);
}

TEST_F(LevelDialogs, EachBoosterIsSoldOnceForATapAndTheGemShopOpensWhenGemsAreShort) {
    const struct {
        PropId id;
        ItemType stock;
        const char* button;
        int count, price;
    } cases[] = {
        {PropId::Hammer, ItemType::Mallet, "bt1", 1, 6},
        {PropId::ForceSwap, ItemType::Swap, "bt2", 3, 15},
        {PropId::Reshuffle, ItemType::Pinwheel, "bt1", 1, 3},
        {PropId::CrossBlast, ItemType::Crosswind, "bt2", 3, 24},
        {PropId::WrapBlast, ItemType::BurrBomb, "bt1", 1, 9},
        {PropId::ColourBlast, ItemType::RainbowWand, "bt2", 3, 30},
    };
    startLevel(kEasyWin);
    const auto& bar = cc::UIManager::instance().getFormByName<zun::UIFormGame>("battleui")->boosters().bar();

    for (const auto& booster : cases) {
        // One gem short, so the tap must open the gem shop and sell nothing.
        user().setPrimaryCurrency(booster.price - 1);
        game().touch(bar.getTouchPropItemPos(booster.id));
        game().until("item_shop");
        shot("item_shop");
        tapAndAwait("item_shop", booster.button, "shop");
        game().back();
        game().untilClosed("shop");
        game().wait(2);

        // Twice the price lets a double tap pay twice if nothing stops it. For the hammer, 12 gems
        // must end as 6, with one piece in stock.
        user().setPrimaryCurrency(2 * booster.price);
        game().tap("item_shop", booster.button);
        game().tap("item_shop", booster.button);
        game().until("tips_1");
        game().tap("tips_1", "bt2");
        game().untilClosed("tips_1");
        game().wait(2);
        EXPECT_EQ(user().getUserPropNumber(booster.stock), booster.count);
        EXPECT_EQ(user().gems(), booster.price);
    }
}

TEST_F(LevelDialogs, TheDoublingOfferRunsItsOpenersHandlerOnlyAfterAVideo) {
    game().until("cover");
    game().host().answerWith(Answer::Yes);
    // The first button declines, so the handler must not run. The second plays the video, which
    // the host answers with yes, and the handler runs once.
    for (const auto& [button, expected] : {std::pair{"bt1", 0}, {"bt2", 1}}) {
        int paid = 0;
        auto* form = cc::popUp<zun::UIFormCoinDouble>("doublecoin");
        form->initWithCoin(40);
        // The handler refers to a counter that lives for one pass of the loop, so the form has to
        // be closed before the pass ends.
        form->exitDelegate += [&paid](cc::UIBase*) { ++paid; };
        game().until("doublecoin");
        shot("doublecoin");

        game().tap("doublecoin", button);
        game().untilClosed("doublecoin");
        game().wait(2);
        EXPECT_EQ(paid, expected);
    }
}

}  // namespace
