/*
 * Opens the pop-ups and the screens one after another, checks whether each has code of its own,
 * and looks for problems that the fixture has gathered. The pop-ups come from a table that names
 * the screen beneath and the way out, and each row is a test with its own game. The screens share
 * one game and are entered in turn, so their problems are checked together at the end.
 */
#include "common/SceneSwitch.h"
#include "component/ui/UICustomBase.h"
#include "journeys/ShopJourney.h"

namespace {

using testing::IsEmpty;

enum class Over { Map, Level };
// Own means that a UICustomBase is found in the form's container, None that there must be none.
enum class Code { Own, None };

struct PopUp {
    const char* name;
    /// The way out. With none, the form's opener or the form itself ends it, by its out action.
    const char* button = nullptr;
    // These defaults let a row hold a name alone: {"tips_1"} opens over the map, must have code
    // and is closed by its out action.
    Over over = Over::Map;
    Code code = Code::Own;
};

/// It has no out action: the game screen takes it away.
constexpr std::string_view kAimingTip = "item_use";

void PrintTo(const PopUp& popUp, std::ostream* out) {
    *out << popUp.name;
}

// For a form without code, which still needs a way out: plain("fb_tips1", nullptr) runs its out
// action, plain("fb_tips2", "bt1") taps a button.
constexpr PopUp plain(const char* name, const char* button) {
    return {name, button, Over::Map, Code::None};
}

constexpr PopUp kPopUps[] = {
    {"game_teach", "bt1"},
    {"new_teach", "bt1", Over::Level},
    {"goal", nullptr, Over::Level},
    {"level_item", nullptr, Over::Level},
    {"pause", "bt1", Over::Level},
    {"exit", "bt1", Over::Level},
    {"item_use", nullptr, Over::Level},

    {"standby", "bt1"},
    {"win", nullptr, Over::Level},
    {"bank_get", nullptr, Over::Level},
    {"doublecoin", "bt1", Over::Level},
    {"more5", "bt1", Over::Level},
    {"re_gift", "bt1", Over::Level},
    {"retry", "bt2", Over::Level},
    {"item_shop", "bt3", Over::Level},

    {"shop", "bt1"},
    {"life_shop", "bt1"},
    {"30life", "bt1"},
    {"free_gem", "bt1"},
    {"bank", "bt1"},
    {"first_gift", "bt1"},
    {"seasonal", "bt2"},
    {"tips_1"},
    {"bag", "bt1"},

    {"rate_us", "bt1"},
    {"rate_yes", "bt2"},
    {"rate_no", "bt2"},
    {"sign_in", "bt9"},
    {"ad_double", "bt1"},
    {"open_gift"},
    {"treat", "bt1"},

    {"infor", "bt3"},
    {"avatar", "bt1"},
    {"loading_3"},
    {"conflict", "bt2"},
    {"unsaved", "bt1"},
    {"purchase_waits", "bt1"},
    {"setting", "bt1"},
    {"basic_th_1", "bt1"},
    {"fb_follow", "bt1"},
    {"code", "bt1"},
    {"tools", "bt1"},
    {"dialog", "bt1"},
    {"openscene", "bt1"},

    plain("fb_tips1", nullptr),
    plain("fb_tips2", "bt1"),
    plain("fb_gift", "bt1"),
    plain("tips_pay", "bt1"),
    plain("lose_life2", "bt1"),
    plain("bank_02", "bt1"),
};

bool hasCode(cc::UIBase* container) {
    return cc::UIManager::formIn<cc::UICustomBase>(container) != nullptr;
}

class EveryPopUp : public ShopJourney, public testing::WithParamInterface<PopUp> {};

// It is opened bare, without what its opener would tell it. The fixture looks out for missing content.
TEST_P(EveryPopUp, OpensAndCloses) {
    const auto& [name, button, over, code] = GetParam();
    startOnQuietMap();
    if (over == Over::Level) {
        user().setUserScore(1, 1);  // Keeps the tutorial away.
        startLevel(1);
    }

    open(name);
    shot(name);
    cc::UIBase* container = cc::UIManager::instance().getPopUpForm(name);
    // This fails both ways: when a form has lost its code, and when one listed as plain has gained
    // some.
    EXPECT_EQ(hasCode(container), code == Code::Own);

    if (button) {
        game().tap(name, button);
    } else if (name == kAimingTip) {
        cc::UIManager::instance().removePopUpFormByName(name);
    } else {
        container->runOutAction();
    }
    // The name is copied into the lambda under a new name because capturing a structured binding
    // itself is not supported everywhere.
    game().until([&, formName = name] { return !game().isOpen(formName); }, "it to close", 3 * kTicksPerSecond);
    // One more second lets whatever the closing has set off run before the problems are read.
    game().wait(kTicksPerSecond);
    EXPECT_THAT(problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryPopUp, testing::ValuesIn(kPopUps), [](const auto& row) { return row.param.name; });

using EveryScreen = ShopJourney;

TEST_F(EveryScreen, OpensWithItsForm) {
    const struct {
        zun::GameState state;
        const char* form;
        Code code;
    } screens[] = {{zun::GameState::Map, "map", Code::Own},
                   {zun::GameState::Level, "battleui", Code::Own},
                   {zun::GameState::Loading, "loading_2", Code::None},
                   {zun::GameState::Title, "cover", Code::Own}};
    startOnQuietMap();
    for (const auto& [state, form, code] : screens) {
        zun::enterToNextScene(state, zun::WithCurtain::No);
        // The first row enters the map from the map, where a form of that name is already open.
        // The tick lets the change begin before the wait looks for the form.
        game().wait(1);
        game().until(form);
        shot(form);
        EXPECT_EQ(hasCode(cc::UIManager::instance().getCurrentForm()), code == Code::Own) << form;
    }
    EXPECT_THAT(problems(), IsEmpty());
}

}  // namespace
