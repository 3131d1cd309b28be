/*
 * Plays small tutorials, written as YAML, on a live scene and checks how their steps advance, what
 * they draw and which touches they let through. start() builds the content, loads the managers,
 * puts a counting listener in the scene and runs tutorial 0; each test then sends touches and
 * ticks and reads the step index. The pair of step() and touchesBelow tells a step that ended from
 * a touch that reached the game. Two tests go round this path: one feeds the data manager raw
 * bytes and one checks the messages for faulty YAML.
 */
#include "component/actions/KivoActionCreater.h"
#include "component/actions/KivoActionDataManager.h"
#include "component/scene/BaseScene.h"
#include "component/teach/DefaultTeachTypes.h"
#include "component/teach/TeachDataManager.h"
#include "component/teach/TeachStep.h"
#include "component/ui/UIManager.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "support/component/Content.h"
#include "support/engine/EngineTest.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using Tag = cc::TeachStep::Tag;

// Ends in an open "lesson: ", so that start() can append a flow list of steps. The tap and drag
// templates build on staged through use, and a step may override any single key of its template.
constexpr auto kSteps = R"(
templates:
  staged: {mask: true, opacity: 160, hole: hole.png, threshold: .5, finger: hand/point, finger_offset: [10, 20],
           show_text: true, text: Here!, font_size: 30, text_area: [100, 600, 400, 100], box: hole.png, box_padding: 20}
  tap: {use: staged, step: tap, target: [100, 180, 100, 100]}
  drag: {use: staged, step: drag, start: [100, 180, 100, 100], target: [200, 180, 100, 100], second_hole: hole.png}
  hold: {step: pause, frames: 10000}
lesson: )";

// The middles of those two rectangles in world space.
constexpr Vec2 kFirst{150, 1050}, kSecond{250, 1050}, kElsewhere{500, 300};
// Ticks before a tap step accepts a tap: after 60 it is still refused, after 61 it counts.
constexpr int kReadingTicks = 61;

class Tutorial : public support::EngineTest {
protected:
    void start(const std::string& steps) {
        content.emplace(support::SourceFiles{
            {"art/a.svg", support::plainPictures("hole.png finger")},
            {"actions/a.yaml", "vanish: [{fade_out: .5}]"},
            {"layouts/any.yaml", "{}"},  // The form file lists the animations.
            {"skeletons/ui/hand.yaml", "hand: {slots: {finger: finger}, animations: {point: {length: 1}}}"},
            {"tutorials/a.yaml", kSteps + steps}});
        cc::KivoActionDataManager::instance().initWithFile("gameaction.bin");
        cc::KivoActionCreater::instance().init();
        cc::UIManager::instance().initUIDataWithFile("UI/uiform.bin");
        cc::TeachDataManager::instance().initWithFile("teachData.bin");
        cc::registerUIDefaultTeachType();

        // Stands for the game under the tutorial. It claims each touch that reaches it, since the
        // incremented count is above 0, so touchesBelow counts the presses the tutorial let pass.
        auto* game = engine::make<engine::TouchListener>();
        game->onBegan = [this](engine::Touch&) { return ++touchesBelow > 0; };
        add()->addListener(game);
        cc::UIManager::instance().initUISystem(&scene());
        manager.runTeachByIndex(0);
    }

    cc::UITeachLayerBase& layer() const { return *manager.getTeachLayer(); }
    int step() const { return manager.getCurrentStepIndex(); }
    engine::Node* overlay() const { return layer().getClippingNode().getChildByTag(Tag::kOverlayTag); }

    // Presses at the first point, moves through every point and releases at the last. A path of
    // one point is a tap. The closing tick lets the step react before the test looks.
    static void slide(const std::vector<Vec2>& path) {
        touch(TouchPhase::Began, path.front());
        for (const auto& point : path) touch(TouchPhase::Moved, point);
        touch(TouchPhase::Ended, path.back());
        tick();
    }

    // Filled by start() and held for the whole test, because the steps go on using this content
    // while they run.
    std::optional<support::Content> content;
    cc::TeachManager& manager = cc::TeachManager::instance();
    int touchesBelow = 0;
};

TEST_F(Tutorial, TheFileGivesEachKindOfValue) {
    const support::TempDir folder;
    const auto bytes = support::fromHex(
        "00 01  00 01 74  00 08  00 01 00 02 00 03 00 04 00 05 00 06 00 07 00 09 "  // one type, of eight fields
        "00 01  00 02 "                                                             // one tutorial, of two steps
        "00 00  00 09  00 01 00 00  00 02 68 69  00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04  00 00 00 96 "
        "00 03 00 04  FF FE  00 00 00 64 FF FF FF CE "
        "00 00  00 01  00 00 00 07");
    auto& data = cc::TeachDataManager::instance();
    data.initWithFile(folder.write("teach.bin", bytes));
    EXPECT_EQ(data.getTeachIntDataBy(0, 0, 0), 65536);
    EXPECT_EQ(data.getTeachStringDataBy(0, 0, 1), "hi");
    EXPECT_EQ(data.getTeachRectDataBy(0, 0, 2), (engine::Rect{1, 2, 3, 4}));
    EXPECT_EQ(data.getTeachFloatDataBy(0, 0, 3), 1.5f);
    EXPECT_EQ(data.getTeachAniDataBy(0, 0, 4), std::pair(3, 4));
    EXPECT_EQ(data.getTeachListDataBy(0, 0, 5), -2);
    EXPECT_EQ(data.getTeachVec2DataBy(0, 0, 6), Vec2(1, -0.5f));
    EXPECT_EQ(data.getTeachIntDataBy(0, 1, 0), 7);
    // The same field reads as 0 through the int getter but as -1 through the action getter, where
    // 0 would be a valid index.
    EXPECT_EQ(data.getTeachIntDataBy(0, 1, 1), 0);
    EXPECT_EQ(data.getTeachActionDataBy(0, 1, 1), -1);
    EXPECT_EQ(data.getTeachDataSourceTypeByIndex(0, 2), -1);

    auto unknownType = bytes;
    unknownType[bytes.size() - 7] = 1;
    // Each malformed copy is loaded over data that was good a moment ago. A count of 0 shows that
    // a failed load also drops what was there before, so no half-read or stale tutorial remains.
    for (const auto& malformed : {unknownType, bytes.substr(0, bytes.size() - 1)}) {
        data.initWithFile(folder.write("teach.bin", malformed));
        EXPECT_EQ(data.getTeachDataCount(), 0);
    }
}

TEST_F(Tutorial, ATapStepIsStagedAroundItsTargetAndClearsUpAfterItself) {
    start("[{use: tap, box_out: vanish}, {use: hold}]");
    EXPECT_EQ(overlay()->getOpacity(), 160);
    const auto* hole = layer().getStencil().getChildByTag(Tag::kHoleTag);
    // Layout rectangles count y from the top and the world from the bottom: the target's middle is
    // 180 + 50 = 230 down, which is 1280 - 230 = 1050 up.
    EXPECT_EQ(hole->getPosition(), kFirst);
    EXPECT_EQ(hole->getChildren().front()->getBoundingBox().size(), (engine::Size{100, 100}));
    // The offset [10, 20] points right and down, so its y is subtracted in world space.
    EXPECT_EQ(layer().getChildByTag(Tag::kFingerTag)->getPosition(), kFirst + Vec2(10, -20));
    // The reference keeps the box alive after the layer lets go of it, so isRunning() can still be
    // asked below.
    const engine::RefPtr<engine::Node> box = layer().getChildByTag(Tag::kTextBoxTag);
    // The middle of text_area: x is 100 + 400 / 2 = 300, y is 1280 - (600 + 100 / 2) = 630.
    EXPECT_EQ(box->getPosition(), Vec2(300, 630));
    EXPECT_GT(box->getChildren().front()->getContentSize().height, 30 + 2 * 20);

    tick(kReadingTicks);
    slide({kFirst});
    // The hole goes as soon as the step ends, while the box stays for its box_out action: vanish
    // fades for 0.5 seconds, so it is gone after 0.6. The overlay remains for the next step.
    EXPECT_THAT(layer().getStencil().getChildren(), testing::IsEmpty());
    EXPECT_TRUE(box->isRunning());
    tickSeconds(0.6f);
    EXPECT_FALSE(box->isRunning());
    EXPECT_NE(overlay(), nullptr);
    EXPECT_THAT(problems(), testing::IsEmpty());
}

TEST_F(Tutorial, ATapStepHoldsThePlayerToItsHole) {
    start("[{use: tap, passes_touches: true}, {use: tap}, {use: hold}]");
    // One tick short, so the first tap below comes too early and is swallowed. The next two begin
    // outside the hole, and the third stays refused even though it ends inside.
    tick(kReadingTicks - 1);
    slide({kFirst});
    slide({kElsewhere});
    slide({kElsewhere, kFirst});
    EXPECT_EQ(std::pair(step(), touchesBelow), std::pair(0, 0));
    // A press inside the hole is passed to the game at once, but a release outside it does not end
    // the step.
    slide({kFirst, kElsewhere});
    EXPECT_EQ(std::pair(step(), touchesBelow), std::pair(0, 1));
    slide({kFirst});
    EXPECT_EQ(std::pair(step(), touchesBelow), std::pair(1, 2));

    // The reading time starts anew with each step. This one lacks passes_touches, so its tap ends
    // the step while the count below stays at 2.
    tick(kReadingTicks);
    slide({kFirst});
    EXPECT_EQ(std::pair(step(), touchesBelow), std::pair(2, 2));
}

TEST_F(Tutorial, TwoFingersDoNotSkipAStep) {
    start("[{use: tap}, {use: hold}, {use: hold}]");
    tick(kReadingTicks);
    // Queued touches are given in screen pixels, not in world units. Both fingers press before
    // either lifts, so both complete a tap on the same step and only one may count.
    const auto pixel = engine::Viewport::instance().toPixels(kFirst);
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {0, 1}) engine::EventDispatcher::instance().queueTouch(phase, pixel, finger);
    }
    tick(2);
    EXPECT_EQ(step(), 1);
}

TEST_F(Tutorial, ATapStepCanEndOrTapByItselfOnAnyScreen) {
    // A narrow, tall screen, so a tap that a step makes by itself has to find its target under
    // another scale.
    engine::Viewport::instance().setFrameSize({375, 812});
    start("[{use: tap, frames: 90}, {use: tap, frames: 70, passes_touches: true}, {use: hold}]");
    EXPECT_EQ(tickUntil([&] { return step() == 1; }), 92);
    // The first step merely ran out. The second has passes_touches, so its own tap also reaches
    // the game and the count becomes 1.
    EXPECT_EQ(touchesBelow, 0);
    tick(75);
    EXPECT_EQ(std::pair(step(), touchesBelow), std::pair(2, 1));
}

TEST_F(Tutorial, ADragStepWantsADragFromItsStartToItsTarget) {
    start("[{use: drag, wait: 10, must_stay_inside: true}, {use: drag, ends_on_release: true}, {use: hold}]");
    // Comes before the wait of 10 is over and is ignored, although the path itself is right.
    slide({kFirst, kSecond});
    tick(10);
    // Passes the start on its way but does not begin there, so it is no drag.
    slide({kSecond, kFirst, kSecond});
    EXPECT_EQ(touchesBelow, 0);
    // Leaves both holes on the way, which must_stay_inside forbids.
    slide({kFirst, kElsewhere, kSecond});
    EXPECT_EQ(step(), 0);
    // Reaching the target is enough here, even though the finger goes back before it lifts. The
    // second step has ends_on_release and refuses the same path, yet accepts the detour because it
    // lacks must_stay_inside.
    slide({kFirst, kSecond, kFirst});
    EXPECT_EQ(step(), 1);

    slide({kFirst, kSecond, kFirst});
    EXPECT_EQ(step(), 1);
    slide({kFirst, kElsewhere, kSecond});
    EXPECT_EQ(step(), 2);
}

TEST_F(Tutorial, TheFingerShowsADragOverAndOver) {
    start("[{use: drag, finger_offset: 0, finger_moves: true, finger_seconds: 1}]");
    for (int round = 0; round < 2; ++round) {
        // The finger travels from x 150 to 250 in one second, so it is near 200 after 0.5 seconds
        // and again one second later if it starts over.
        tickSeconds(round == 0 ? 0.5f : 1);
        EXPECT_NEAR(layer().getChildByTag(Tag::kFingerTag)->getPosition().x, 200, 5);
    }
}

TEST_F(Tutorial, PausesAndOverlayStepsEndByThemselves) {
    start(
        "[{step: overlay_out}, {step: pause, frames: 30}, {step: pause}, {step: overlay_in}, {step: overlay_out, "
        "overlay_out: vanish}, {use: hold}]");
    // Without an action overlay_out ends inside the call that starts the tutorial, so the pause is
    // already current.
    EXPECT_EQ(step(), 1);
    tap(kFirst);
    EXPECT_EQ(touchesBelow, 0);
    tickUntil([&] { return step() > 1; });
    EXPECT_EQ(layer().getFrameCount(), 31);
    tick();
    // One tick is enough for the pause without frames and for overlay_in without an action. The
    // last overlay_out has the 0.5 second fade and so takes about 30 ticks.
    EXPECT_EQ(step(), 4);
    EXPECT_NEAR(tickUntil([&] { return step() == 5; }), 30, 1);
    EXPECT_EQ(overlay()->getOpacity(), 0);
}

TEST_F(Tutorial, ItIsIdleAtOnceAtItsEndAndLeavesOnTheNextTick) {
    start("[{use: hold}]");
    int endings = 0;
    manager.setEndCallback([&] { ++endings; });
    const engine::RefPtr<engine::Node> shown = &layer();
    // Moves past the only step. The manager is idle at once, but the layer leaves the scene and
    // the callback runs on the next tick.
    manager.runNextTeachData();
    EXPECT_FALSE(manager.isRunning());
    EXPECT_TRUE(shown->isRunning());
    tick();
    EXPECT_FALSE(shown->isRunning());
    EXPECT_EQ(endings, 1);

    // Only index 0 exists. An index out of range, or asking for the next step while idle, must not
    // create a layer.
    for (const int unknown : {-1, 1}) manager.runTeachByIndex(unknown);
    manager.runNextTeachData();
    EXPECT_EQ(manager.getTeachLayer(), nullptr);
}

TEST_F(Tutorial, AChangeOfSceneEndsIt) {
    start("[{use: hold}, {use: hold}]");
    engine::Director::instance().replaceScene(cc::BaseScene::create());
    tick(2);
    EXPECT_EQ(cc::UIManager::instance().getTopLayer(), nullptr);
    EXPECT_FALSE(manager.isRunning());
    ASSERT_EQ(manager.getTeachLayer(), nullptr);
}

TEST_F(Tutorial, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{step: pause, hole: a.png}", "unknown key \"hole\""},
        {"{step: tap, hole: a.png}", "unknown picture \"a.png\""},
        {"{step: tap, target: [1, 2]}", "expected 4 numbers, found 2"},
        {"{step: pause, overlay_in: dim}", "unknown action \"dim\""},
    };
    for (const auto& [step, message] : cases) {
        EXPECT_EQ(support::mistakeIn({{"tutorials/a.yaml", "lesson:\n- " + step}}), "tutorials/a.yaml:2: " + message);
    }
}

}  // namespace
