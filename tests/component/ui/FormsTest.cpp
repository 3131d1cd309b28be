/*
 * Opens, stacks, closes and rebuilds forms through the UI manager and checks who gets touches,
 * callbacks and refreshes along the way. The Forms tests start from a main form with one button,
 * "under", and put pop-ups over it; tapsUnder tells whether a tap got past them. Many of the tests
 * change the stack or the element tree from inside a callback, so the order of calls and the ticks
 * between them matter. The Placement tests check where elements end up on screens of different
 * shapes.
 */
#include "component/ui/UICustomBase.h"
#include "component/ui/controls/UIAniBox.h"
#include "component/ui/labels/UILabelBase.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "support/component/UiTest.h"

namespace cc {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The dialog template brings the "window" and the "cross" that the tests look up; the content
// listed here goes inside that window.
constexpr auto kPauseLayout = R"(
    use: dialog
    content:
      - {name: title, text: Paused, at: [0, 200]}
      - {use: button, name: resume, text: Resume, from: bottom, at: [0, 130]})";

class PauseForm : public CreateSimpleT<PauseForm, UICustomBase> {
public:
    explicit PauseForm(CustomControlCreateFuncParameters&& parameters) {
        // Builds the elements from the layout. It has to come first, because the two calls below
        // look up "title" and "resume" by name.
        initWith(std::move(parameters));
        setLabel("title", "Level 12");
        onTap("resume", [this] { ++resumes; });
    }

    int resumes = 0;
};

class Forms : public support::UiTest {
protected:
    Forms() {
        show("- {use: button, name: under, text: Under, at: [0, -500]}",
             {{"layouts/pause.yaml", kPauseLayout}, {"layouts/note.yaml", "children: [{name: a}]"}});
        // From here on a pop-up named "pause" is made as a PauseForm, while "note" stays a plain
        // form.
        ui().registerForm<PauseForm>("pause");
        element("under").setTouchEndCallback([this](UIBase*) { ++tapsUnder; });
    }

    // The names of the open pop-ups, from the lowest to the topmost.
    static std::vector<std::string> stack() {
        std::vector<std::string> names;
        for (const UIBase* form : ui().getPopUpForms()) names.push_back(form->getFormName());
        return names;
    }

    int tapsUnder = 0;
};

TEST_F(Forms, APopUpEntersBlocksWhatIsUnderItClosesByItsDataAndRunsItsExitCallback) {
    auto* pause = popUp<PauseForm>("pause");
    ASSERT_NE(pause, nullptr);
    std::vector<std::string> farewells;
    pause->setOnExitCallback([&] { farewells.push_back("callback"); });
    pause->exitDelegate += [&](UIBase*) { farewells.push_back("delegate"); };
    // The enter action has already set the window to a smaller scale before the first tick, so it
    // never flashes at full size.
    EXPECT_LT(element("window").getScaleX(), 1);

    tickSeconds(0.5f);
    draw();
    EXPECT_EQ(element("window").getScaleX(), 1);
    EXPECT_EQ(element<UILabelBase>("title").getString(), "Level 12");
    tapOn("under");
    tapOn("resume");
    EXPECT_EQ(tapsUnder, 0);
    EXPECT_EQ(pause->resumes, 1);

    tapOn("cross");
    // Closing plays an out action and so takes more than one tick. The exit handlers run only on
    // the tick after the manager reports the exit as over, the delegate before the callback.
    ASSERT_GT(tickUntil([] { return !ui().isPopUpFormExit(); }, 60), 1);
    EXPECT_THAT(farewells, IsEmpty());
    tick();
    EXPECT_THAT(farewells, ElementsAre("delegate", "callback"));
    tapOn("under");
    EXPECT_EQ(tapsUnder, 1);
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(Forms, RemovingByNameTakesOnlyTheTopmostOfThatName) {
    UIBase* lower = ui().popUpFormByName("pause");
    ui().popUpFormByName("pause");
    ui().popUpFormByName("note");
    // A name without a layout yields null and leaves the stack as it was.
    EXPECT_EQ(ui().popUpFormByName("unknown"), nullptr);
    // The form is open, but it is no PauseForm, so the typed search finds nothing.
    EXPECT_EQ(ui().getPopUpForm<PauseForm>("note"), nullptr);

    ui().removePopUpFormByName("pause");
    ui().removePopUpFormByName("unknown");
    // Of the two "pause" forms the upper one went, although "note" lay above it; the check below
    // confirms that the lower one remains.
    EXPECT_THAT(stack(), ElementsAre("pause", "note"));
    EXPECT_EQ(ui().getPopUpForm("pause"), lower);

    ui().removeAllPopUpForm();
    // The stack is empty by now, and one more removal must change nothing. The tap then shows that
    // no invisible blocker is left behind.
    ui().removePopUpForm();
    tick();
    tapOn("under");
    EXPECT_EQ(tapsUnder, 1);
}

TEST_F(Forms, APopUpThatHoldsNothingIsPassedOverWhenItsFormIsSought) {
    auto* lower = popUp<PauseForm>("pause");
    UIBase* stub = UIBase::create();
    stub->setUIElementName("pause", "pause");
    // Makes the next "pause" come from this bare stub, which gives a pop-up without children. The
    // store is cleared right afterwards so that later forms are built as usual.
    ui().preCreateUI("pause", "pause", stub);
    UIBase* empty = ui().popUpFormByName("pause");
    ui().clearAllPreCreateUI();
    ASSERT_THAT(empty->getChildren(), IsEmpty());

    EXPECT_EQ(ui().getPopUpForm<PauseForm>("pause"), lower);
    EXPECT_EQ(ui().getPopUpForm("pause"), empty) << "a container is itself a UIBase";
}

TEST_F(Forms, AnExitCallbackMayOpenAFormWhileTheSceneChanges) {
    ui().popUpFormByName("pause")->setOnExitCallback([] { ui().popUpFormByName("note"); });
    engine::Scene* next = engine::Scene::create();
    // Empties the stack for the new scene, but the old form has not left its scene yet. Its exit
    // callback runs during the replacement, when "note" already belongs to the new scene and must
    // not be swept away with the old forms.
    ui().initUISystem(next);
    EXPECT_THAT(stack(), IsEmpty());
    EXPECT_EQ(ui().getFormByName("form"), nullptr);

    engine::Director::instance().replaceScene(next);
    tick();
    ASSERT_THAT(stack(), ElementsAre("note"));
    EXPECT_TRUE(ui().getTopPopUpForm()->isRunning());
}

TEST_F(Forms, AnExitHandlerMayRemoveItsOwnElement) {
    // Keeps the element alive through its own removal and for the second round.
    const engine::RefPtr<UIBase> leaver = &element("under");
    int farewells = 0;
    leaver->setOnExitCallback([&] { ++farewells; });
    leaver->exitDelegate += [&](UIBase* self) {
        // Removes the element again while it is already leaving. If that set off another exit, the
        // delegate would call itself over and over; the limit of 10 turns such a loop into a wrong
        // count instead of a stack overflow.
        if (++farewells < 10) self->removeFromParent();
    };

    UIBase* form = ui().getCurrentForm();
    leaver->removeFromParent();
    // One call of the delegate and one of the callback.
    EXPECT_EQ(farewells, 2);

    form->addElement(leaver);
    leaver->removeFromParent();
    EXPECT_EQ(farewells, 4) << "the handler stays for the next exit";
}

TEST_F(Forms, AMainFormIsBuiltOnceAndTakesTurnsWithTheOthersOfItsLayer) {
    UIBase* first = ui().getCurrentForm();
    std::string story;
    first->enterActionDelegate += [&](UIBase*) { story += "in "; };
    first->outActionDelegate += [&](UIBase*) { story += "out "; };

    // Running the form that is already current builds nothing new but plays its enter action,
    // which is the first "in " of the story.
    EXPECT_EQ(ui().runWithFormByName("form"), first);
    ui().runWithFormByName("note");
    EXPECT_EQ(ui().runWithFormByName("form"), first);
    EXPECT_EQ(story, "in out in ");
    // The form exists, but not on layer 1; a search has to name its layer or ask for every layer.
    EXPECT_EQ(ui().getFormByName("note", 1), nullptr);
    EXPECT_NE(ui().getFormByName("note", UIManager::kEveryLayer), nullptr);

    // Once it is out of the map, the same name builds a new form.
    ui().removeExistFormFromMapByName("form", UIManager::kEveryLayer);
    EXPECT_NE(ui().runWithFormByName("form"), first);
}

TEST_F(Forms, ACreatorStandsInForOneElementAndCopiesStandAlone) {
    ui().registerFormCreator("pause", "resume", [](CustomControlCreateFuncParameters parameters) {
        // The creator has to add its element to the parent itself. Made with false, the element
        // comes without children of its own, yet it keeps the place the layout gives it.
        parameters.parent->addElement(ui().createUIControlByName("pause", "resume", false));
    });
    ui().popUpFormByName("pause");
    EXPECT_THAT(element("resume").getElements(), IsEmpty());
    // The button stands 130 above the window's bottom edge. Measured from the middle that is -190,
    // so the edge is at -320.
    EXPECT_EQ(element("resume").getPosition(), Vec2(0, -190));

    UIBase* copy = ui().createUIControlByName("pause", "window");
    // The copy has a title of its own, so changing it leaves the open form alone.
    EXPECT_NE(copy->find("title"), &element("title"));
    EXPECT_NE(copy->find("title"), nullptr);
    // The title is a label, so asking for it as another class gives null, just like an unknown
    // name.
    EXPECT_EQ(ui().createUIControlByName<UIAniBox>("pause", "title"), nullptr);
    EXPECT_EQ(ui().createUIControlByName("pause", "unknown"), nullptr);
}

TEST_F(Forms, ALayoutOrAControlThatTheFilesLackIsLoggedOnce) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(ui().popUpFormByName("unknown"), nullptr);
        EXPECT_EQ(ui().createUIControlByName("unknown", "window"), nullptr);
        EXPECT_EQ(ui().createUIControlByName("pause", "unknown"), nullptr);
    }
    // Six failed calls leave two messages. Both calls on the unknown layout share one, and the
    // second round adds none.
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("unknown: no such layout"), HasSubstr("pause/unknown")));
    EXPECT_THAT(stack(), IsEmpty());
}

TEST_F(Forms, ARemovedElementIsNoLongerFound) {
    UIBase* pause = ui().popUpFormByName("pause");
    element("resume").removeFromParent();
    // Takes the element out through its parent instead of by its own call. Both ways must also
    // remove it from the lookup by name.
    element("cross").getParent()->removeChild(&element("cross"));
    tick();
    EXPECT_EQ(pause->find("resume"), nullptr);
    EXPECT_EQ(pause->find("cross"), nullptr);
}

TEST_F(Forms, AFormWithTouchOffStopsTouchesUntilTheTickAfterItIsOnAgain) {
    UIBase* note = ui().popUpFormByName("note");
    note->setTouchEnable(false);
    // The switch is not counted: after two calls with false, a single true turns touches on again.
    note->setTouchEnable(false);
    tapOn("under");
    EXPECT_EQ(tapsUnder, 0);

    note->setTouchEnable(true);
    tapOn("under");
    EXPECT_EQ(tapsUnder, 1);
}

TEST_F(Forms, ASkippedElementNeitherReturnsHomeNorEnters) {
    ui().registerSkipEnterActionElement("pause", "window");
    ui().popUpFormByName("pause");
    // The other elements of the form may enter, but the skipped window runs no action.
    EXPECT_EQ(element("window").getNumberOfRunningActions(), 0);

    element("resume").setPosition({5, 5});
    ui().getTopPopUpForm()->runEnterAction();
    // The skip also covers what is inside the window: the moved button is not sent back to its
    // place. After the window is unregistered, the same call returns it to (0, -190).
    EXPECT_EQ(element("resume").getPosition(), Vec2(5, 5));
    ui().unRegisterSkipEnterActionElement("pause", "window");
    ui().getTopPopUpForm()->runEnterAction();
    EXPECT_EQ(element("resume").getPosition(), Vec2(0, -190));
}

TEST_F(Forms, OnlyTheTopmostPopUpsShowUnderALimit) {
    ui().setVisiblePopUpLimit(1);
    UIBase* lower = ui().popUpFormByName("pause");
    ui().popUpFormByName("note");
    // Leaves time for the lower form to disappear, and further down to come back. The opacity
    // check there catches a form that returns only partly faded in.
    tickSeconds(1.1f);
    EXPECT_FALSE(lower->isVisible());
    ui().removePopUpForm();
    tickSeconds(1.1f);
    EXPECT_TRUE(lower->isVisible());
    EXPECT_EQ(lower->getOpacity(), engine::kOpaque);
}

TEST_F(Forms, DeferredRefreshesOfOneNameCollapseIntoOne) {
    std::string story;
    UIBase& owner = element("under");
    owner.onRefresh("Life", [&] {
        story += "first ";
        // Asks for the same refresh from within it. This must not start another round, or the
        // story would grow on each tick.
        ui().callUIRefreshFunctionsWithName("Life", true);
    });
    // The owner has already registered a function under this name, and the first one stays.
    owner.onRefresh("Life", [&] { story += "dropped "; });
    ui().getCurrentForm()->onRefresh("Life", [&] { story += "second "; });

    ui().callUIRefreshFunctionsWithName("Life", true);
    ui().callUIRefreshFunctionsWithName("Life", true);
    EXPECT_EQ(story, "");
    // The two requests become one round, which calls the owners in the order in which they
    // registered.
    tick(3);
    EXPECT_EQ(story, "first second ");
}

TEST_F(Forms, AnOwnerThatLeavesDuringARefreshIsNotCalled) {
    int calls = 0;
    UIBase* note = ui().popUpFormByName("note");
    // Runs before the function of "note" and removes that form, so the entry that is next in line
    // loses its owner in the middle of the round. Neither its named nor its unnamed function may
    // run after that.
    element("under").onRefresh("Life", [&] { note->removeFromParent(); });
    note->onRefresh("Life", [&] { ++calls; });
    ui().registerUIRefreshFunction(note, [&] { ++calls; });

    ui().callUIRefreshFunctionsWithName("Life", false);
    ui().callUIRefreshFunctions(false);
    EXPECT_EQ(calls, 0);
}

class Placement : public support::UiTest {};

TEST_F(Placement, ElementsKeepToTheirPartOfAnyScreen) {
    load({{"layouts/form.yaml", R"(
        children:
          - {name: middle, size: 100}
          - {name: corner, from: top_right, at: [-60, -50], size: 100, children: [{name: inner, from: left, size: 10}]}
          - {name: foot, from: bottom, at: [0, 40], size: 80, anchor: bottom_left}
          - {name: glued, type: relative_box, place: top_left, size: [100, 60]})"}});
    using Fit = engine::Viewport::Fit;
    // In each case the fit keeps the side that equals the design's, so the scale is 1 and world
    // units equal screen pixels. That is why the expected places can be computed from the screen
    // size.
    for (const auto& [screen, fit] :
         {std::pair(engine::Size{720, 1280}, Fit::FixedWidth), std::pair(engine::Size{720, 1560}, Fit::FixedWidth),
          std::pair(engine::Size{960, 1280}, Fit::FixedHeight)}) {
        engine::Viewport::instance().setFrameSize(screen);
        engine::Viewport::instance().setDesignResolution({720, 1280}, fit);
        ui().popUpFormByName("form");
        EXPECT_EQ(centreOf("middle"), screen.centre());
        // The corner's middle is 60 left of and 50 below the top right. Its left edge lies 50
        // further left, which gives 110.
        EXPECT_EQ(centreOf("inner"), screen.toVec2() - Vec2(110, 50));
        EXPECT_EQ(centreOf("foot"), Vec2(screen.width / 2, 40));
        // The layout's "at" places the middle of the element, while getPosition() gives its
        // anchor: 40 less on each axis for a size of 80.
        EXPECT_EQ(element("foot").getPosition(), Vec2(screen.width / 2 - 40, 0));
        EXPECT_EQ(centreOf("glued"), Vec2(50, screen.height - 30));
    }
}

TEST_F(Placement, AnElementStretchesBetweenTwoOthers) {
    show(R"(
        - {name: a, from: bottom_left, at: [100, 900], size: 40}
        - {name: b, from: bottom_left, at: [300, 500], size: 40}
        - {name: span, size: 10})");
    // The first argument picks the axis: false for x, true for y.
    element("span").alignWith(false, &element("a"), &element("b"));
    element("span").alignWith(true, &element("a"), &element("b"));
    // Across, it runs from a's left edge, 100 - 20 = 80, to b's right edge, 300 + 20 = 320.
    // Upwards, it fills the gap from b's top, 520, to a's bottom, 880.
    EXPECT_EQ(element("span").getTouchRectInWorldTransform(), (engine::Rect{80, 520, 240, 360}));
}

}  // namespace
}  // namespace cc
