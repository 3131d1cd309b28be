#include "common/SceneSwitch.h"
#include "component/ui/UIManager.h"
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
    EXPECT_THAT(press(), ElementsAre("battleui"));
    EXPECT_THAT(game().host().requests(), Not(Contains("quit")));
}

TEST_F(BackKey, QuitsFromTheMapOnlyWithNothingOpen) {
    startOnMap();
    open("game_teach");
    EXPECT_THAT(press(), Contains("game_teach"));
    EXPECT_THAT(game().host().requests(), Not(Contains("quit")));

    cc::UIManager::instance().removeAllPopUpForm();
    game().back();
    EXPECT_THAT(game().host().requests(), Contains("quit"));
}

TEST_F(BackKey, IsNotHeardBehindTheCurtain) {
    game().until("cover");
    zun::enterToNextScene(zun::GameState::Map);
    game().back();
    EXPECT_THAT(game().host().requests(), Not(Contains("quit")));
}

}  // namespace
