#pragma once

#include "component/ui/UIManager.h"
#include "engine/base/Clock.h"
#include "player/profile/UserEnergyRecoverManager.h"
#include "player/profile/UserManager.h"
#include "support/journey/Journey.h"

/// For the dialogs that sell or hand out things. Most are opened over the title, where no other dialog comes by itself.
class ShopJourney : public support::Journey {
protected:
    static constexpr auto kGems = "UserDefault_PrimaryCurrency";
    static constexpr auto kCoins = "UserDefault_SecondaryCurrency";
    static constexpr auto kLives = "UserDefault_Energy";
    static constexpr int kTicksPerSecond = engine::kTicksPerSecond;

    static UserManager& user() { return UserManager::instance(); }

    void startOnTitle() {
        start();
        game().until("cover");
        UserEnergyRecoverManager::instance().startCheckEnergy();  // As the map would.
    }
    /// Past the first map's tutorial, and before any offer.
    void startOnQuietMap() {
        preset("UserDefault_TopLevelId", 7);
        preset("UserDefault_isFirstMapTeachingComplete", 1);
        preset("UserDefault_isFirstTimeEnterMapCover", 0);
        startOnMap();
        game().wait(kTicksPerSecond);
    }
    void open(const std::string& form) {
        game().open(form);
        game().until(form);
    }
    void presetLives(int lives) {
        preset(kLives, lives);
        preset("UserDefault_UpdateTime", static_cast<int>(kNow));
    }
    /// Lets the timers that look at the calendar see it, too.
    void skip(int seconds) {
        engine::Clock::instance().shift(seconds);
        game().wait(kTicksPerSecond / 4);
    }

    /// Gives the host's answer time to arrive.
    void tapAndAnswer(const std::string& form, const std::string& button, DesktopHost::Answer answer) {
        game().host().answerWith(answer);
        game().tap(form, button);
        game().wait(5);
    }
    void dismissThanks() {
        game().until("tips_pay");
        game().tap("tips_pay", "bt1");
        game().untilClosed("tips_pay");
    }

    // For copies of a layout's control, which no form lists among its elements.

    /// Those that are on the screen, in the order of drawing.
    static std::vector<cc::UIBase*> copiesOf(const std::string& layout, const std::string& control);
    void tapCopy(const cc::UIBase& element) { game().touch(element.convertToWorldSpace({0, 0})); }
    static std::string textOf(cc::UIBase& copy, const std::string& label);
};
