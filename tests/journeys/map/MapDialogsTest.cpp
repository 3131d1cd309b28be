/*
 * Opens the map with offers and gifts due and checks which dialogs come, in what order, and what
 * the map shows around them. The player's state is set on the title, between startAt and the
 * arrival on the map, because the arrival is what sets off the pop-ups. The tests then step
 * through the dialogs with dismissNext, which also checks that no two are open together. The last
 * two tests count draw calls, for the bare map and for the map under one dialog at a time.
 */
#include <fmt/core.h>

#include "component/ui/UIManager.h"
#include "component/ui/labels/UILabelBase.h"
#include "journeys/map/MapJourney.h"
#include "player/GameData.h"
#include "player/offers/BankManager.h"
#include "player/offers/ExtraManager.h"
#include "player/offers/FirstValueGiftManager.h"
#include "player/offers/TreatManager.h"
#include "player/profile/UserManager.h"
#include "screens/map/ScrollMap.h"
#include "screens/map/UIFormMainMenu.h"

namespace {

/// What a frame of the map may cost, with or without a dialog over it.
constexpr int kMostDrawCalls = 30;

using testing::ElementsAre;

// Works on the game's own managers, so the game must have been started before the helpers below
// are used.
class MapDialogs : public MapJourney {
protected:
    static void startEveryOffer() {
        // The seasonal offer comes in as the text of a server's answer. Its button on the map
        // shows the days that remain of the span given here.
        ExtraManager::instance().prasePayInfo(R"({"data": {"summer": {"cgid": "300", "atitle": "Summer", "imgurl": "",
            "saedate": "2025/6/1-2025/6/12", "goods": [{"goods_id": "0", "goods_num": "5"}]}}})");
        TreatManager::instance().openNextStage(20);
        FirstValueGiftManager::instance().offerOnce();
        BankManager::instance().unlock();
        // The bank's button must show this very number, 40.
        BankManager::instance().setPigGlodNum(40);
    }

    /// The map with all four offers' buttons, and nothing left to pop up.
    void openWithEveryOffer(int topLevel) {
        startAt(topLevel);
        startEveryOffer();
        // These three flags mark the extra offer, the first gift and the bank as already shown.
        // They have to be set before the map opens, or the dialogs would come up and untilFree
        // would find the map covered.
        user().setPopExtraUI(true);
        FirstValueGiftManager::instance().setIsCanPop(false);
        BankManager::instance().setBankIsFirstPop(true);
        game().goToMap();
        untilFree();
        // Leaves the buttons time to settle before a test reads or touches them.
        game().wait(30);
    }

    /// Waits for the next pop-up, which must be alone, closes it, and returns its name.
    std::string dismissNext() {
        // The map itself is one form, so a second one is the dialog.
        game().until([&] { return game().forms().size() > 1; }, "a dialog");
        const std::string name = game().forms().back();
        // Gives a further dialog time to open, so that the check for a lone one means something.
        game().wait(60);
        EXPECT_THAT(game().forms(), ElementsAre("map", name));
        // Kept to tell this dialog from the next one, which may open as soon as this one has
        // closed.
        const cc::UIBase* shown = cc::UIManager::instance().getTopPopUpForm();
        if (name == "tips_1") {
            // Tapped rather than just closed, because this button is also what collects a gift.
            game().tap(name, "bt2");
        } else {
            cc::UIManager::instance().getTopPopUpForm()->runOutAction();
        }
        game().until([&] { return cc::UIManager::instance().getTopPopUpForm() != shown; }, name + " to close");
        return name;
    }

    std::string textIn(const std::string& slot, const std::string& label) {
        // Searches below the slot only, since the slots hold controls of the same names. A label
        // that is absent or hidden gives "not shown", which then appears in the failed comparison.
        const auto* found = dynamic_cast<cc::UILabelBase*>(copyOf(label, game().element("map", slot)));
        return found && found->isShown() ? found->getString() : "not shown";
    }
};

TEST_F(MapDialogs, ComeOneAtATimeWithTheLevelStartLastAndOnlyOnce) {
    startAt(23);
    startEveryOffer();
    BankManager::instance().setTimeOverBoard(true);
    // startAt has turned the daily gift off, so it has to be turned on after that call.
    user().setIsCanGetDailyGift(true);
    user().setIsPresentCoinNext_FB(true);
    arriveAfterWin();

    std::vector<std::string> shown;
    while (shown.empty() || shown.back() != "standby") shown.push_back(dismissNext());
    // The form "tips_1" comes twice, once after "bank_02" and once after the login gift. The
    // level-start form ends the loop, so a dialog after it would go unnoticed here; untilFree
    // below covers that.
    EXPECT_THAT(shown, ElementsAre("bank_02", "tips_1", "bank", "first_gift", "seasonal", "fb_gift", "tips_1",
                                   "sign_in", "standby"));
    // All ten are the login gift's. Closing the bank pays out none of its 40.
    EXPECT_EQ(user().gems(), 10);
    untilFree();

    // Cleared by hand so that "sign_in" is not due on the second visit. Nothing else may come
    // back, the level-start form included.
    user().setIsCanGetDailyGift(false);
    game().goToMap();
    game().wait(60);
    EXPECT_THAT(game().forms(), ElementsAre("map"));
}

/// A dig level scrolls its board into view before its goal comes, so for a while no pop-up of its own is open.
TEST_F(MapDialogs, ThoseStillDueWhenALevelBeginsStayOffIt) {
    constexpr int kDigLevel = 21;
    startAt(23);
    startEveryOffer();
    user().setIsCanGetDailyGift(true);
    game().goToMap();
    // The bank is the first in the queue, so the others are still due when the level begins.
    game().until("bank");
    game().play(kDigLevel);
    // This is the gap in which a waiting map dialog could slip in: the level is open and its goal
    // is not.
    EXPECT_THAT(game().forms(), ElementsAre("battleui"));
    game().until("goal");
    EXPECT_THAT(game().forms(), ElementsAre("battleui", "goal"));
}

TEST_F(MapDialogs, TheLoginGiftWaitsUntilItHasBeenCollected) {
    preset("UserDefault_isPresentCoinNext_FB", "true");
    // The first pass leaves with the gift on screen but not collected: 0 gems, and the gift still
    // due. The second collects it: 10 gems, and no longer due.
    for (const bool collects : {false, true}) {
        startAt(10);
        game().goToMap();
        tapUntilClosed("fb_gift", "bt1");
        game().until("tips_1");
        if (collects) tapUntilClosed("tips_1", "bt2");
        EXPECT_EQ(user().gems(), collects ? 10 : 0);
        EXPECT_EQ(user().extendRef().isPresentCoinNext_FB, !collects);
    }
}

TEST_F(MapDialogs, TheTreatStaysClosedWhenItHasNoStage) {
    startAt(8);
    // The shipped table always has a stage above this level.
    const_cast<std::map<int, TreatItem>&>(TreatManager::instance().stages()).clear();
    arriveAfterWin();
    // The level-start form must be the first dialog to come, with no treat before it.
    EXPECT_EQ(dismissNext(), "standby");
    EXPECT_FALSE(TreatManager::instance().isOpen());
}

TEST_F(MapDialogs, AReachedTreatIsClaimedEvenAfterReplayingAFarLevel) {
    startAt(41);
    TreatManager::instance().openNextStage(36);
    // Puts the top level at the stage's own level, so the treat counts as reached.
    user().setTopLevelId(TreatManager::instance().nowTreatLevel());
    // The level played last lies 30 or more below the top one, as after a replay, and the treat
    // must come up all the same.
    GameData::instance().levelId = 11;
    game().goToMap();
    game().until("treat");
    // The claim button comes only after the form has opened, and it needs a moment more before it
    // takes a tap.
    game().until([&] { return isShown("treat", "bt3"); }, "the claim button");
    game().wait(60);
    game().tap("treat", "bt3");
    tapUntilClosed("treat", "bt1");
    game().until([&] { return TreatManager::instance().isMapTreatAnimating; }, "the pan to the next stage");
    // The queue must go on after the claim and the pan, ending with the level-start form.
    EXPECT_EQ(dismissNext(), "standby");
    untilFree();
    expectOpens(user().topLevel());
}

TEST_F(MapDialogs, OffersFillTheSlotsInOrderAndEveryButtonOpensItsForm) {
    openWithEveryOffer(23);
    EXPECT_EQ(textIn("or30", "tb1"), "2 Days");
    // The goal depends on the player's level: 25 at level 23, but 20 at level 19 further down.
    EXPECT_EQ(textIn("or31", "tb2"), "Level:23/25");
    EXPECT_EQ(textIn("or33", "tb3"), "40");
    EXPECT_EQ(textIn("or34", "tb5"), FirstValueGiftManager::instance().getReduTimmer());
    EXPECT_EQ(GameData::instance().mapForm->findEmptyIconOr(), "");

    // Pairs of a control on the map and the form it must open: first the four offers' slots, then
    // the fixed buttons.
    const std::pair<const char*, const char*> buttons[] = {{"or30", "seasonal"},   {"or31", "treat"},  {"or33", "bank"},
                                                           {"or34", "first_gift"}, {"bt3", "setting"}, {"bt4", "shop"},
                                                           {"bt5", "bag"},         {"bt6", "infor"}};
    for (const auto& [element, form] : buttons) {
        game().tap("map", element);
        // Closes the form as well as naming it, so the next button is free to be tapped.
        EXPECT_EQ(dismissNext(), form);
        game().wait(30);
    }

    openWithEveryOffer(19);
    // At level 19 the treat stands in or30, where the seasonal offer was at level 23. The offers
    // move up and leave no gap, and or33 is the first slot still free.
    EXPECT_EQ(textIn("or30", "tb2"), "Level:19/20");
    EXPECT_EQ(GameData::instance().mapForm->findEmptyIconOr(), "or33");
}

TEST_F(MapDialogs, TheBarsMakeWayForDialogsButNotForTheLevelStart) {
    openWithEveryOffer(23);
    // The place of or9 at rest stands for the bars: they count as shown while it is within one
    // unit of this height.
    const engine::Vec2 home = placeOf(game().element("map", "or9"));
    // Makes a change, waits 40 ticks for the bars to move, and compares. What one call opens stays
    // open for the next, so the order of the calls below matters.
    const auto barsShownAfter = [&](auto change) {
        change();
        game().wait(40);
        return std::abs(placeOf(game().element("map", "or9")).y - home.y) < 1;
    };
    auto& ui = cc::UIManager::instance();
    EXPECT_FALSE(barsShownAfter([&] { cc::popUp("bag"); }));
    EXPECT_TRUE(barsShownAfter([&] { ui.removePopUpForm(); }));
    EXPECT_TRUE(barsShownAfter([&] { game().touch(placeOf(button(23))); }));
    // The shop opens over the level-start form here, and the bars must stay, although the bag
    // alone made them leave.
    EXPECT_TRUE(barsShownAfter([&] { cc::popUp("shop"); }));
    EXPECT_THAT(game().forms(), ElementsAre("map", "standby", "shop"));
}

TEST_F(MapDialogs, TheBusiestViewsTakeAtMostThirtyDrawCalls) {
    // A tall screen brings more of the map into view. The size has to be set before the game
    // starts.
    options().game.size = engine::PixelSize{720, 1560};
    openWithEveryOffer(41);
    // A high score on the 40 levels below the top gives their buttons the most to draw. The map is
    // then opened again to show them.
    for (int level = 1; level < 41; ++level) user().setUserScore(level, 1'000'000);
    game().goToMap();
    for (const int level : {3, 9, 19, 29, 35, 40}) {
        map().jumpToLevelId(level);
        game().wait(60);
        EXPECT_LE(game().drawCalls(), kMostDrawCalls) << "at level " << level;
        shot(fmt::format("map_{:02}", level));
    }
}

TEST_F(MapDialogs, EachDialogOverTheMapTakesAtMostThirtyDrawCalls) {
    openWithEveryOffer(23);
    auto& ui = cc::UIManager::instance();
    std::string figures;
    for (const char* form : {"sign_in", "shop", "life_shop", "30life", "bank", "setting", "bag", "first_gift",
                             "free_gem", "seasonal", "treat", "infor"}) {
        cc::popUp(form);
        game().until(form);
        // Lets the opening animation end, so that the count is of the dialog at rest.
        game().wait(60);
        const int calls = game().drawCalls();
        figures += fmt::format("{} {}, ", form, calls);
        EXPECT_LE(calls, kMostDrawCalls) << "under " << form;
        shot(fmt::format("map_under_{}", form));
        // Removed before the next one opens, or the counts would add up from dialog to dialog.
        ui.removePopUpForm();
        game().wait(30);
    }
    // Puts the counts into the test's report, including those that are within the limit.
    RecordProperty("drawCalls", figures);
}

}  // namespace
