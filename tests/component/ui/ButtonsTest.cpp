/*
 * Presses buttons, check boxes, groups, sticks and skill buttons with simulated fingers and checks
 * what they report. Each test builds a form from YAML, sends touches in world space and ticks to
 * let actions run. The Button tests share one button whose callbacks append words to story, so the
 * order of events is compared as one string. The Switches tests each show a form of their own and
 * look at pixels, delegates or the ControlManager.
 */
#include "UiFixtures.h"
#include "component/ui/controls/UIButton.h"
#include "component/ui/controls/UICheckBox.h"
#include "component/ui/controls/UIMultiLayerCheckBoxGroup.h"
#include "component/ui/gamepad/ControlManager.h"

namespace cc {
namespace {

using namespace ui_fixtures;
using engine::TouchPhase;
using engine::Vec2;

// The middle of the 720 by 1280 design, where an element without a position stands.
constexpr Vec2 kMiddle{360, 640};

class Button : public support::UiTest {
protected:
    Button() {
        // The click action sets the z order to 9, which a test can read back, and the out action
        // lasts one second. The holder lets a test move or hide the button through its parent.
        show("- {name: holder, children: [{type: touch_button, name: button, size: 100, click: mark, out: slow}]}",
             {{"actions/test.yaml", "mark: [{z: 9}]\nslow: [{wait: 1}]"}});
        button().setTouchEnterCallback([this](UIBase*) { story += "enter "; });
        button().setTouchEndCallback([this](UIBase*) { story += "click "; });
        button().setTouchCancelCallback([this](UIBase*) { story += "cancel "; });
    }

    static UIButton& button() { return element<UIButton>("button"); }

    /// What the callbacks say while the button is pressed, moved by `travel` and released.
    std::string pressWhileItMoves(Vec2 travel) {
        story.clear();
        touch(TouchPhase::Began, centreOf("button"));
        // The button moves under the finger and the release follows it to its new centre. The
        // finger is thus on the button at both ends, and only the distance travelled can cancel
        // the click.
        element("holder").setPosition(element("holder").getPosition() + travel);
        touch(TouchPhase::Ended, centreOf("button"));
        return story;
    }

    std::string story;
};

TEST_F(Button, ShrinksWhilePressedAndClicksIntoItsCallbackAndItsAction) {
    touch(TouchPhase::Began, kMiddle);
    tick(5);
    EXPECT_FLOAT_EQ(button().getScaleX(), 0.7f);
    // The shrunken button reaches 35 units from its middle and the full one 50. A release at 45
    // still clicks, so the touch area does not shrink with the picture.
    touch(TouchPhase::Ended, kMiddle + Vec2(45, 45));
    tick(5);
    EXPECT_EQ(story, "enter click ");
    EXPECT_EQ(button().getScaleX(), 1);
    EXPECT_EQ(button().getLocalZOrder(), 9);
}

TEST_F(Button, AFingerThatLeavesCancelsEvenIfItComesBack) {
    touch(TouchPhase::Began, kMiddle);
    // 60 units is beyond the half size of 50, so the press is cancelled here and the return cannot
    // revive it.
    touch(TouchPhase::Moved, kMiddle + Vec2(60, 0));
    touch(TouchPhase::Ended, kMiddle);
    tick(5);
    EXPECT_EQ(story, "enter cancel ");
    EXPECT_EQ(button().getScaleX(), 1);
}

TEST_F(Button, DoesNotClickOnceItHasBeenScrolledAway) {
    // The limit for a scrolled button lies between 18 and 21 units. The holder is not put back
    // between calls, which is harmless because the helper measures from the current centre.
    EXPECT_EQ(pressWhileItMoves({0, 18}), "enter click ");
    EXPECT_EQ(pressWhileItMoves({0, 21}), "enter cancel ");
    ui().setIgnoreScrollCheck(true);
    EXPECT_EQ(pressWhileItMoves({0, 21}), "enter click ");
}

TEST_F(Button, RefusesPressesWhileItIsOutOfUse) {
    // Called with false, each entry puts the button out of use; called with true, it restores it,
    // by waiting where the state ends by itself. Every entry must undo its own change, since the
    // next one starts from a working button.
    const std::map<std::string, std::function<void(bool)>> switches = {
        {"hidden ancestor", [](bool on) { element("holder").setVisible(on); }},
        {"user touch", [](bool on) { button().setEnableUserTouch(on); }},
        {"touch", [](bool on) { button().setTouchEnable(on); }},
        {"blocked", [](bool on) { on ? tick(10) : ui().blockTouchesFor(10); }},
        {"group", [](bool on) { ui().setTouchGroup(on ? 1 : 2); }},
        {"leaving", [](bool on) { on ? tickSeconds(1) : button().runOutAction(); }},
    };
    for (const auto& [name, set] : switches) {
        set(false);
        EXPECT_EQ(pressWhileItMoves({}), "") << name;
        set(true);
        EXPECT_EQ(pressWhileItMoves({}), "enter click ") << name;
    }
    story.clear();
    // The last argument is the finger's number; the button answers only to finger 0.
    touch(TouchPhase::Began, kMiddle, 1);
    EXPECT_EQ(story, "") << "a second finger";
}

TEST_F(Button, QuickPressesPairUpAndALongOneHoldsOnce) {
    int doubles = 0;
    int holds = 0;
    button().setTouchDoubleCallback([&](UIBase*) { ++doubles; });
    button().setTouchAndHoldCallback([&](UIBase*) { ++holds; }, 0.5f);
    // The first two presses make a double and use each other up, so the third starts a new count.
    // Pairing every two neighbours would give 2.
    for (int press = 0; press < 3; ++press) pressWhileItMoves({});
    EXPECT_EQ(doubles, 1);

    tick(5);
    touch(TouchPhase::Began, kMiddle);
    tickSeconds(0.4f);
    EXPECT_EQ(holds, 0);
    // The press is held for 2.4 seconds in all, well past several spans of 0.5, yet the hold is
    // reported once.
    tickSeconds(2);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(doubles, 1);
}

TEST_F(Button, MayRemoveItsFormFromItsOwnCallback) {
    button().setTouchEndCallback([](UIBase* self) {
        // Replaces the callback while it is still running, then takes away the form that owns the
        // button. The button has to survive until its touch handling has returned.
        self->setTouchEndCallback({});
        ui().getCurrentForm()->removeFromParent();
        ui().resetSceneState();
    });
    // The token does not keep the button alive, so its expiry proves that the button was destroyed
    // and not just detached.
    const engine::Liveness::Token alive = button().liveness().token();
    tap(kMiddle);
    tick();
    EXPECT_TRUE(alive.expired());
}

class Switches : public support::UiTest {};

TEST_F(Switches, AButtonMayShowItsSecondAnimationWhilePressed) {
    show("- {type: touch_button, size: 80, animation: lamp/off, second_animation: lamp/on, press_look: second}", kArt);
    touch(TouchPhase::Began, kMiddle);
    draw();
    EXPECT_EQ(pixelAt(kMiddle), kGreen);
    touch(TouchPhase::Ended, kMiddle);
    draw();
    EXPECT_EQ(pixelAt(kMiddle), kRed);
}

TEST_F(Switches, ACheckBoxReportsOnlyThePlayersChangesAndIsLockedWhileItsActionRuns) {
    show("- {type: check_box, name: box, size: 80, animation: lamp/off, second_animation: lamp/on, uncheck: slow}",
         withArt({{"actions/test.yaml", "slow: [{wait: 1}]"}}));
    auto& box = element<UICheckBox>("box");
    std::vector<bool> changes;
    box.changeDelegate += [&](UIBase*) { changes.push_back(box.isChecked()); };

    // A change made by code is shown but not reported, so it is absent from changes.
    box.setChecked(true);
    draw();
    EXPECT_EQ(pixelAt(kMiddle), kGreen);
    tap(kMiddle);
    // The first tap unchecks the box and starts the one-second action; this one falls into that
    // second and is ignored. Once it has passed, the third tap checks the box again.
    tap(kMiddle);
    draw();
    EXPECT_EQ(pixelAt(kMiddle), kRed);
    tickSeconds(1);
    tap(kMiddle);
    EXPECT_THAT(changes, testing::ElementsAre(false, true));
}

TEST_F(Switches, ARadioGroupKeepsOneMemberChecked) {
    show(R"(
        - type: radio_group
          name: group
          members: [a, b]
          spread: [100, 0]
          children: [{type: check_box, name: a, size: 80, checked: true}, {type: check_box, name: b, size: 80}])");
    int changes = 0;
    element<UICheckBox>("b").changeDelegate += [&](UIBase*) { ++changes; };
    tapOn("b");
    // A tap on the member that is already checked neither unchecks it nor reports a change.
    tapOn("b");
    EXPECT_EQ(element<UICheckBoxGroup>("group").getCheckedIndex(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(Switches, ALayerGroupShowsTheFormOfItsCheckedMember) {
    UIBase& form = show(R"(
        - type: layer_group
          name: group
          members: [one, two]
          spread: [100, 0]
          children: [{type: check_box, name: one, size: 80, checked: true}, {type: check_box, name: two, size: 80}])",
                        {{"layouts/one.yaml", "children: [{name: page, enter: appear, out: vanish}]"},
                         {"layouts/two.yaml", "children: [{name: page}]"},
                         {"actions/test.yaml", "appear: [show]\nvanish: [hide]"}});
    const UIBase* firstPage = form.findChildByName("one", "page");
    ASSERT_NE(firstPage, nullptr);
    // The form of a member is built only when that member is first chosen.
    EXPECT_EQ(form.findChildByName("two", "page"), nullptr);

    tapOn("two");
    // The hidden form's page has an enter action that shows it. Running the enter actions of the
    // whole form must not bring that page back while "two" is chosen.
    form.runEnterAction();
    tick(2);
    EXPECT_EQ(element<UIMultiLayerCheckBoxGroup>("group").getCurrentLayer()->getFormName(), "two");
    EXPECT_FALSE(firstPage->isVisible());
    EXPECT_FALSE(element<UICheckBox>("one").isChecked());

    tapOn("one");
    tick(2);
    // The pointer taken at the start is still the one shown: going back reuses the form instead of
    // building another.
    EXPECT_TRUE(firstPage->isVisible());
}

TEST_F(Switches, ABoxActsOnATapOutsideIt) {
    show("- {name: box, size: 200, touch: catch_outside, tap_outside: vanish}",
         {{"actions/test.yaml", "vanish: [hide]"}});
    tap(kMiddle);
    tick(2);
    EXPECT_TRUE(element("box").isVisible());
    // The box covers 260 to 460 across and 540 to 740 up, so this point is outside.
    tap({10, 10});
    tick(2);
    EXPECT_FALSE(element("box").isVisible());
}

TEST_F(Switches, SticksAndSkillButtonsReportToTheControlManager) {
    show(R"(
        - {type: joystick, name: stick, id: 1, size: 200, at: [-200, 0]}
        - {type: direction_pad, name: pad, id: 2, size: 200}
        - {type: skill_button, name: skill, id: 3, size: 80, at: [200, 0], cool_down: 1})");
    const auto state = [](int id) { return ControlManager::instance().getState(id); };
    touch(TouchPhase::Began, centreOf("stick") + Vec2(50, 0), 0);
    touch(TouchPhase::Began, centreOf("pad") + Vec2(30, -60), 1);
    // The stick reports how far it is pushed: 50 of its radius of 100 gives 0.5. The pad reports
    // only a direction along its stronger axis, so (30, -60) becomes (0, -1).
    EXPECT_EQ(state(1).direction, Vec2(0.5f, 0));
    EXPECT_EQ(state(2).direction, Vec2(0, -1));
    // The finger's number decides which control is released, not the position, which is far from
    // the stick here.
    touch(TouchPhase::Ended, {}, 0);
    EXPECT_FALSE(state(1).pressed);

    // This tap starts the cool-down of one second, during which the next press is refused.
    tapOn("skill");
    touch(TouchPhase::Began, centreOf("skill"));
    EXPECT_FALSE(state(3).pressed);
    tickSeconds(1);
    touch(TouchPhase::Began, centreOf("skill"));
    EXPECT_TRUE(state(3).pressed);
}

}  // namespace
}  // namespace cc
