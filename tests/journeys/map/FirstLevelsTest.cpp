/*
 * Takes a new player from the title to level 10 by touching what is on screen, while a bot plays
 * the boards. One test goes straight through, another restarts the game at one stage after
 * another, and both must end in the same state, which expectOnLevelTen checks. The helpers form a
 * chain: the title's play button leads to a level or the map, startTopLevel goes from the map into
 * a level, and win plays it and comes back to the map.
 */
#include <fmt/core.h>

#include "journeys/map/MapJourney.h"
#include "player/GameData.h"
#include "player/offers/TreatManager.h"
#include "player/profile/UserManager.h"
#include "screens/map/ScrollMap.h"

namespace {

constexpr int kWelcomeGems = 30;

/// A new player's way through the campaign, by touches alone.
class FirstLevels : public MapJourney {
protected:
    void pressPlayOnTitle() {
        game().until([&] { return game().isOpen("cover") && isShown("cover", "bt4"); }, "the title's play button");
        // This form can be open together with the title, so it is closed before the play button is
        // tapped.
        if (game().isOpen("openscene")) tapUntilClosed("openscene", "bt1");
        tapUntilClosed("cover", "bt4");
    }

    // Only what the game has saved survives this, so whatever follows checks that the saved
    // progress is enough to go on from.
    void quitAndComeBack() {
        restart();
        pressPlayOnTitle();
        game().until("map");
    }

    /// From the map, with nothing open on it.
    void startTopLevel() {
        untilFree();
        // After the first map's tutorial the level's own button opens "standby", and that form
        // starts the level. During the tutorial the way in is the guide's two controls on the map,
        // bt2 and then bt3.
        if (user().userRef().isFirstMapTeachingComplete) {
            game().touch(placeOf(button(user().topLevel())));
            return tapUntilClosed("standby", "bt2");
        }
        tapWhenShown("bt2");
        tapWhenShown("bt3");
    }

    /// Plays the level that is starting, and goes on to the map. The bot tries again when it loses.
    void win(int level) {
        game().until("battleui");
        ASSERT_EQ(GameData::instance().levelId, level);
        board().ready();
        if (board().playToTheEnd() != Outcome::Won) {
            // Another seed gives the bot another game. The seed is not set back between levels, so
            // the losses of a whole test count towards this one bound.
            ASSERT_LT(++options().seed, 20u) << "the bot can't win level " << level;
            // Set before the restart, so that the lives lost in failed tries can't keep the level
            // from starting.
            preset("UserDefault_Energy", kFullLives);
            quitAndComeBack();
            startTopLevel();
            return win(level);
        }
        // The result form need not appear: a level may also lead straight back to the map, and
        // both ways count as its end.
        game().until([&] { return game().isOpen("win") || game().isOpen("map"); }, "the level to end");
        if (game().isOpen("win")) tapUntilClosed("win", "bt1");
        game().until("map");
        ASSERT_EQ(user().topLevel(), level + 1);
    }

    void winTeachingLevels(bool quitting) {
        // A new player's play button leads straight into level 1, so no level is chosen on the map
        // before the first win.
        pressPlayOnTitle();
        win(1);
        for (int level = 2; level <= 5; ++level) {
            if (quitting) quitAndComeBack();
            untilFree();
            // While the guide leads the player, the level's own button and the control or10 stay
            // hidden. That is why startTopLevel needs its second way in.
            EXPECT_FALSE(button(level).isShown());
            EXPECT_FALSE(isShown("map", "or10"));
            startTopLevel();
            shot(fmt::format("map_teaching_{}", level));
            win(level);
        }
    }

    void takeWelcomeGift() {
        tapUntilClosed("welcome", "bt1");
        game().until("tips_1");
        game().tap("tips_1", "bt2");
        // The player must have no gems when this is called, or the wait would end before the gift
        // has come.
        game().until([&] { return user().gems() > 0; }, "the gift");
    }

    void expectOnLevelTen() {
        untilFree();
        EXPECT_EQ(button(9).getState(), LevelButton::State::Passed);
        EXPECT_EQ(button(10).getState(), LevelButton::State::Current);
        // Exactly one gift: a second payment after a restart in the middle of the welcome would
        // make it 60.
        EXPECT_EQ(user().gems(), kWelcomeGems);
        EXPECT_EQ(saved("preItemIsOpen"), "true");
        EXPECT_TRUE(TreatManager::instance().isOpen());
        // The treat began when level 8 was the top level. Reaching level 10 must not have moved
        // its start.
        EXPECT_EQ(TreatManager::instance().startLevel(), 8);
        EXPECT_NE(game().element("map", "or30").getChildByName("mapicon"), nullptr);
        for (const char* element : {"or10", "or13", "bt3"}) EXPECT_TRUE(isShown("map", element)) << element;
        expectOpens(10);
        EXPECT_THAT(problems(), testing::IsEmpty());
    }
};

TEST_F(FirstLevels, LeadFromAnEmptyHomeToLevelTen) {
    winTeachingLevels(/*quitting=*/false);
    takeWelcomeGift();
    tapUntilClosed("standby", "bt2");
    win(6);

    game().until("rate_us");
    game().back();
    tapUntilClosed("standby", "bt2");
    win(7);

    game().until("tips_1");
    tapUntilClosed("treat", "bt1");
    game().until([&] { return TreatManager::instance().isMapTreatAnimating; }, "the pan to the treat's level");
    for (const int level : {8, 9}) {
        tapUntilClosed("standby", "bt2");
        win(level);
    }
    // The form for level 10 opens by itself and has to be closed, because the checks begin by
    // waiting for a map with no pop-up over it.
    game().until("standby");
    game().back();
    expectOnLevelTen();
}

TEST_F(FirstLevels, GoOnSoundlyAfterQuittingAtEveryStage) {
    winTeachingLevels(/*quitting=*/true);
    game().until("welcome");
    // Quits once with the welcome open and once with the gift's form open but not collected. The
    // gift must be offered again both times.
    quitAndComeBack();
    tapUntilClosed("welcome", "bt1");
    game().until("tips_1");
    quitAndComeBack();
    takeWelcomeGift();
    quitAndComeBack();
    // While the boosters unlock on the level-start form.
    untilFree();
    game().touch(placeOf(button(6)));
    game().until("standby");
    quitAndComeBack();
    startTopLevel();
    win(6);

    game().until("rate_us");
    quitAndComeBack();
    startTopLevel();
    win(7);

    // Before the treat has begun, and then in the middle of its introduction.
    quitAndComeBack();
    game().until("treat");
    // Read when the treat first appears. The restarts below must not give the player a new term,
    // so the same value is expected at level 10.
    const int deadline = TreatManager::instance().deadline();
    for (const int level : {8, 9}) {
        // The first pass quits while the treat's introduction is still open, the second after
        // level 8 has been won.
        quitAndComeBack();
        startTopLevel();
        win(level);
    }
    quitAndComeBack();
    EXPECT_EQ(TreatManager::instance().deadline(), deadline);
    expectOnLevelTen();
}

TEST_F(FirstLevels, APlayerWhoLeftLevelOneIsOfferedItAgain) {
    startOnMap();
    startTopLevel();
    win(1);
    // With level 1 won, the same way in must now lead to level 2.
    startTopLevel();
    game().until("battleui");
    EXPECT_EQ(GameData::instance().levelId, 2);
}

}  // namespace
