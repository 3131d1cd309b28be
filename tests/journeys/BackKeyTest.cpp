/*
 * Presses the back key in the running game, then checks which forms stay open and whether the host
 * was asked to quit. The first tests press it over a stack of pop-ups, on the map and during a
 * change of scene. The last test runs once for each row of a table, which says whether back closes
 * that dialog when it lies over a level.
 */
#include "common/SceneSwitch.h"
#include "component/ui/UIManager.h"
#include "journeys/ShopJourney.h"
#include "support/journey/Journey.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class BackKey : public support::Journey {
protected:
    void open(const std::string& form) {
        game().open(form);
        game().until(form);
    }

    /// The forms that are left once what the key has set off is over.
    std::vector<std::string> press() {
        game().back();
        game().wait(60);
        return game().forms();
    }

    void startPastTheTutorial() {
        startLevel(1);
        board().followTutorial();
        board().ready();
    }
};

TEST_F(BackKey, ClosesOnePopUpAPressInItsOwnOrder) {
    startPastTheTutorial();
    for (const char* form : {"bag", "life_shop", "shop", "free_gem"}) open(form);
    EXPECT_THAT(press(), ElementsAre("battleui", "bag", "life_shop", "shop"));
    EXPECT_THAT(press(), ElementsAre("battleui", "bag", "life_shop"));
    EXPECT_THAT(press(), ElementsAre("battleui", "bag"));
    EXPECT_THAT(press(), ElementsAre("battleui"));
    // Only the level's own form is left by now. One more press neither closes it nor, as the next
    // check shows, asks the host to quit.
    EXPECT_THAT(press(), ElementsAre("battleui"));
    EXPECT_THAT(game().host().requests(), Not(Contains("quit")));
}

TEST_F(BackKey, QuitsFromTheMapOnlyWithNothingOpen) {
    startOnMap();
    open("game_teach");
    EXPECT_THAT(press(), Contains("game_teach"));
    EXPECT_THAT(game().host().requests(), Not(Contains("quit")));

    // Back leaves this pop-up open, so it is removed directly. The next press then finds nothing
    // above the map and asks to quit.
    cc::UIManager::instance().removeAllPopUpForm();
    game().back();
    EXPECT_THAT(game().host().requests(), Contains("quit"));
}

TEST_F(BackKey, IsNotHeardBehindTheCurtain) {
    game().until("cover");
    zun::enterToNextScene(zun::GameState::Map);
    // No tick is waited after the change of scene is asked for, so the key arrives while that
    // change is still under way.
    game().back();
    EXPECT_THAT(game().host().requests(), Not(Contains("quit")));
}

struct LevelDialog {
    const char* name;
    bool closes;
};

void PrintTo(const LevelDialog& dialog, std::ostream* out) {
    *out << dialog.name;
}

// A dialog that ends a play, asks to leave it or hands something out waits for its own buttons; the rest give way.
constexpr LevelDialog kLevelDialogs[] = {
    {"standby", true},     {"pause", true},    {"more5", true},     {"item_shop", true}, {"shop", true},
    {"life_shop", true},   {"free_gem", true}, {"bag", true},       {"loading_3", true}, {"seasonal", true},
    {"exit", false},       {"win", false},     {"bank_get", false}, {"re_gift", false},  {"retry", false},
    {"doublecoin", false}, {"tips_1", false},  {"unsaved", true},
};

class BackKeyInALevel : public ShopJourney, public testing::WithParamInterface<LevelDialog> {};

TEST_P(BackKeyInALevel, ClosesOnlyTheDialogsThatMayBeLeft) {
    const auto& [name, closes] = GetParam();
    startOnQuietMap();
    user().setUserScore(1, 1);  // Keeps the tutorial away.
    startLevel(1);
    open(name);

    game().back();
    game().wait(2 * kTicksPerSecond);
    if (closes) {
        // The match is exact, so a dialog that closes but leaves another one in its place fails
        // its row too.
        EXPECT_THAT(game().forms(), ElementsAre("battleui"));
    } else {
        EXPECT_THAT(game().forms(), ElementsAre("battleui", name));
    }
    EXPECT_THAT(game().host().requests(), Not(Contains("quit")));
}

INSTANTIATE_TEST_SUITE_P(, BackKeyInALevel, testing::ValuesIn(kLevelDialogs),
                         [](const auto& row) { return row.param.name; });

}  // namespace
