/*
 * Runs action steps that reach beyond their node, to forms, sound, particles and hooks, and checks
 * the effect on those systems. Each test passes its steps to load(), which compiles them with
 * three small forms and sets up the managers, and then plays them with runOn(). The managers are
 * singletons, so forms opened by one load() have to be cleared before the next.
 */
#include "component/actions/KivoActionCreater.h"
#include "component/actions/KivoActionDataManager.h"
#include "component/particles/ExtendParticleDataManager.h"
#include "component/ui/UIDefaultCreater.h"
#include "component/ui/UIManager.h"
#include "support/component/AnimationContent.h"
#include "support/engine/EngineTest.h"
#include "support/engine/RecordingAudio.h"

namespace cc {
namespace {

using testing::ElementsAre;

constexpr auto kForm = "children: [{name: or1, size: 50, out: leave}]";

struct CallActions : support::EngineTest {
    /// Compiles the steps as an action, beside three forms whose one element removes its pop-up as its out action.
    void load(const std::string& steps) {
        // The entry "tested" comes first in its file and so gets id 0, the one that runOn() plays.
        content.emplace(
            "spark: {frames: {flash: red 3 | blue 3}}",
            support::SourceFiles{
                {"actions/a.yaml", "tested: [" + steps + "]\nleave: [remove_own_popup]\nshrink: {start: {scale: 0.5}}"},
                {"layouts/one.yaml", kForm},
                {"layouts/two.yaml", kForm},
                {"layouts/three.yaml", kForm},
                {"particles/p.yaml", "puff: {emitters: {a: {picture: red, burst: 1, life: 0.1}}}"},
                {"sounds/s.yaml", "each path in sounds/pop music/tune: {$path.mp3: {notes: x, step: .1}}"},
            });
        actions.initWithFile("gameaction.bin");
        KivoActionCreater::instance().init();
        ExtendParticleDataManager::instance().initWithFile("ParticleEx/particle.bin");
        ui.initUIDataWithFile("UI/uiform.bin");
        ui.initUIControlDataWithFile("UI/uicontrol.bin");
        registerUIDefaultCreater();
        ui.initUISystem(&scene());
    }

    // The three ticks leave time for the step itself and for the out action of a form that it
    // closes.
    void runOn(engine::Node* node) {
        actions.runActionByNode(node, 0);
        tick(3);
    }

    // Names run from the lowest pop-up to the top one, each followed by a space.
    std::string popUps() const {
        std::string names;
        for (const UIBase* form : ui.getPopUpForms()) names += form->getFormName() + " ";
        return names;
    }

    std::optional<support::AnimationContent> content;
    KivoActionDataManager& actions = KivoActionDataManager::instance();
    UIManager& ui = UIManager::instance();
};

TEST_F(CallActions, PopUpStepsActOnTheNodesOwnFormOrElseOnTheTopOne) {
    // With one, two and three open, the element sits in the lowest form, so a step for its own
    // form leaves "two three ". The plain node has no form, so the same step then takes the top
    // one and leaves "two ". A step that names a form gives the same result from either node, and
    // removing a name that is no longer open changes nothing.
    const struct {
        const char* step;
        const char* afterElementOfOne;
        const char* afterPlainNode;
    } cases[] = {
        {"remove_own_popup", "two three ", "two "},
        {"close_own_popup", "two three ", "two "},
        {"{remove_popup: two}", "one three ", "one three "},
        {"{close_popup: two}", "one three ", "one three "},
        {"{popup: one}", "one two three one ", "one two three one one "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.step);
        ui.removeAllPopUpForm();
        load(test.step);
        UIBase* element = ui.popUpFormByName("one")->findChildByName("one", "or1");
        ui.popUpFormByName("two");
        ui.popUpFormByName("three");

        runOn(element);
        EXPECT_EQ(popUps(), test.afterElementOfOne);
        runOn(add());
        EXPECT_EQ(popUps(), test.afterPlainNode);
    }
}

TEST_F(CallActions, ScreensAreShownAndClosedAndTheirElementsReached) {
    // Nothing opens "three", so its step finds no form, and the steps after it must run all the
    // same.
    load(
        "{show_screen: one}, {run_on: [screen, one, or1, shrink]}, {run_on: [popup, two, or1, shrink]}, "
        "{run_on: [popup, three, or1, shrink]}, {wait: 1}, {close_screen: one}");
    // Two copies of one form are open, and the step that names it must reach only the upper one.
    UIBase* lower = ui.popUpFormByName("two");
    UIBase* upper = ui.popUpFormByName("two");

    runOn(add());
    // The reference keeps the screen alive after it is closed, so that it can still be asked
    // whether it runs.
    const engine::RefPtr<UIBase> screen = ui.getFormByName("one");
    ASSERT_NE(screen.get(), nullptr);
    EXPECT_EQ(screen->findChildByName("one", "or1")->getScaleX(), 0.5f);
    EXPECT_EQ(upper->findChildByName("two", "or1")->getScaleX(), 0.5f);
    EXPECT_EQ(lower->findChildByName("two", "or1")->getScaleX(), 1);

    tickSeconds(1);
    EXPECT_EQ(ui.getFormByName("one"), nullptr);
    EXPECT_FALSE(screen->isRunning());
}

TEST_F(CallActions, OnlyAVisibleNodeMakesSound) {
    auto& speakers = support::RecordingAudio::install();
    load("{sound: sounds/pop.mp3}, {music: music/tune.mp3}, {wait: 1}, {music: off}, hide, {sound: sounds/pop.mp3}");

    runOn(add());
    EXPECT_TRUE(speakers.sounds().back().active);
    tickSeconds(1);

    // The second pop is missing because the node was hidden by then, whereas turning the music off
    // works without a new entry.
    EXPECT_THAT(speakers.played(), ElementsAre("sounds/pop.mp3", "music/tune.mp3"));
    EXPECT_FALSE(speakers.sounds().back().active);
}

TEST_F(CallActions, EffectsPlayAsChildrenAndLeaveNothingBehind) {
    load("{animation: spark/flash}, {particles: puff}, {touch: off}, {hook: 42}");
    int hooked = 0;
    KivoActionCreater::instance().setHook([&](int value) { hooked = value; });
    auto* control = add<UIBase>();

    runOn(control);
    // One child is the animation and the other the particles.
    EXPECT_EQ(control->getChildren().size(), 2u);
    EXPECT_FALSE(control->getEnableUserTouch());
    EXPECT_EQ(hooked, 42);

    tickSeconds(0.5f);
    EXPECT_TRUE(control->getChildren().empty());
}

}  // namespace
}  // namespace cc
