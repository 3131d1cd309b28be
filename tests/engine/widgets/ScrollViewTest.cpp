/*
 * Drives scroll views and list views with simulated touches, wheel turns and ticks, and checks
 * where their inner container ends up. World y points upwards, so a container 2400 high in a
 * window 400 high runs from y -2000, with its top showing, to 0, with its bottom showing. Both
 * kinds of view share a fixture template that places the window and supplies the gestures. Motion
 * that outlasts the input, such as a fling or a spring, has to be run out with settle() before its
 * resting place is read. The last test draws instead, and judges by pixels.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/nodes/ColorLayer.h"
#include "engine/scene/Viewport.h"
#include "engine/widgets/ListView.h"
#include "support/engine/PixelTest.h"

namespace engine {
namespace {

using enum ScrollView::ScrollEvent;
using enum TouchPhase;
using testing::ElementsAre;

/// A window of 200x400 at (100, 100).
template <class View>
struct ViewTest : support::EngineTest {
    // The view is made by its member initialiser, which runs before this body, so it can be placed
    // here.
    ViewTest() { view->setPosition({100, 100}); }

    float y() const { return view->getInnerContainerPosition().y; }
    void settle() {
        // A view still moving after 300 ticks fails here. A fatal assertion leaves only this
        // function, so the calling test still goes on to its own checks.
        ASSERT_GE(tickUntil([&] { return !view->isAutoScrolling(); }, 300), 0);
    }

    /// Comes to a stop before letting go, so that there is no fling.
    static void dragSlowly(Vec2 from, Vec2 to) {
        touch(Began, from);
        touch(Moved, to);
        // While the finger rests, its speed dies away. Without these ticks the view would fling,
        // and the exact positions expected after a slow drag would not hold.
        tick(10);
        touch(Ended, to);
    }

    View* view = add<View>(Size{200, 400});
};

struct ScrollViewTest : ViewTest<ScrollView> {
    ScrollViewTest() { view->setInnerContainerSize({200, 2400}); }

    /// Makes the whole node a button that swallows its touches, and logs how each ends.
    void makeButton(Node& node) {
        auto* listener = make<TouchListener>();
        listener->swallowsTouches = true;
        // Returning true claims the touch; a touch that is not claimed is neither clicked nor
        // cancelled later.
        listener->onBegan = [&node](Touch& touch) { return node.containsWorldPoint(touch.location); };
        listener->onEnded = [this](Touch&) { button.emplace_back("clicked"); };
        listener->onCancelled = [this](Touch&) { button.emplace_back("cancelled"); };
        node.addListener(listener);
    }

    static void turnWheel(Vec2 at, float notches) {
        // The queue takes positions in pixels, while the tests give them in world units.
        EventDispatcher::instance().queueWheel(Viewport::instance().toPixels(at), {0, notches});
        tick();
    }

    std::vector<std::string> button;
};

TEST_F(ScrollViewTest, PercentRunsFromTheTopAndIsClamped) {
    EXPECT_EQ(y(), -2000) << "it starts at the top";
    // The range is 2000 long, so 25 percent is -2000 + 0.25 * 2000 = -1500. Percents of -20 and
    // 140 are held to 0 and 100.
    for (const auto& [percent, expected] : {std::pair{100, 0}, {25, -1500}, {-20, -2000}, {140, 0}}) {
        view->jumpToPercent(static_cast<float>(percent));
        EXPECT_EQ(y(), expected) << percent;
    }
    // A container smaller than its window is grown to the window's size. That leaves nothing to
    // scroll, and the percent must still come out as 0 although the range is zero.
    view->setInnerContainerSize({0, 100});
    EXPECT_EQ(view->getInnerContainerSize(), view->getContentSize());
    EXPECT_EQ(view->getScrolledPercent(), 0);
}

TEST_F(ScrollViewTest, TheMovedEventFiresOnJumpsMayBeReenteredAndNeedsAMove) {
    std::vector<float> seen;
    view->setScrollListener([&](ScrollView::ScrollEvent) {
        seen.push_back(y());
        // This move calls the listener again from within itself. By then y is -300, which is not
        // above -300, so it stops after one nested call.
        if (y() > -300) view->setInnerContainerPosition({0, -300});
    });
    // The view is already at its top, so this jump logs nothing; the 0 in the log comes from the
    // jump to the bottom.
    view->jumpToTop();
    view->jumpToBottom();
    EXPECT_THAT(seen, ElementsAre(0, -300));
}

TEST_F(ScrollViewTest, AnAnimatedScrollTakesItsTimeUnlessATouchStopsIt) {
    view->scrollToBottom(1, ScrollView::Pace::Steady);
    // 30 ticks are half of the one-second scroll, so a steady pace is halfway between -2000 and 0.
    tick(30);
    EXPECT_NEAR(y(), -1000, 1);
    tick(30);
    EXPECT_EQ(y(), 0);
    EXPECT_FALSE(view->isAutoScrolling());

    view->scrollToTop(1);
    tick(15);
    const float stoppedAt = y();
    // An even pace would have got only to -500 after a quarter of the second.
    EXPECT_LT(stoppedAt, -1000) << "a slowing scroll covers most of its way early";
    tap({200, 300});
    tick(60);
    EXPECT_EQ(y(), stoppedAt);
}

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsDirectionOnly) {
    std::vector<ScrollView::ScrollEvent> events;
    view->setScrollListener([&](ScrollView::ScrollEvent event) { events.push_back(event); });
    // The first drag goes 180 sideways but only 50 up, and the second runs at x 50, left of the
    // window's edge at 100. Neither may log an event, as the list checked at the end has room for
    // one drag only.
    dragSlowly({110, 200}, {290, 250});
    dragSlowly({50, 200}, {50, 400});
    EXPECT_EQ(y(), -2000) << "a drag across the view, or beside it, is not ours";

    // Only the 150 upwards count, giving -2000 + 150 = -1850; the 30 sideways leave x at 0.
    dragSlowly({200, 200}, {230, 350});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -1850));
    EXPECT_THAT(events, ElementsAre(ScrollingBegan, ContainerMoved, ScrollingEnded));
}

TEST_F(ScrollViewTest, AFlingCarriesOnOnlyWithInertia) {
    drag({200, 200}, {200, 400});
    settle();
    // The finger alone brings the container to -1800, so the rest of the way is the fling's.
    EXPECT_GT(y(), -1700);

    view->jumpToTop();
    view->setInertiaEnabled(false);
    drag({200, 200}, {200, 400});
    settle();
    EXPECT_NEAR(y(), -1800, 0.01);
}

TEST_F(ScrollViewTest, PassesAnEndOnlyWithBounceAndThenSpringsBack) {
    for (const bool bounces : {false, true}) {
        float highest = -2000;
        // The overshoot is over by the time settle() returns, so its peak has to be caught as the
        // events come in.
        view->setScrollListener([&](ScrollView::ScrollEvent) { highest = std::max(highest, y()); });
        view->setBounceEnabled(bounces);
        view->jumpToBottom();
        dragSlowly({200, 200}, {200, 300});
        settle();
        // Pulled 100 beyond its end, a bouncing view gives way by half of that, 50.
        EXPECT_NEAR(highest, bounces ? 50 : 0, 0.01);
        EXPECT_EQ(y(), 0);

        highest = -2000;
        // 85 percent is y -300. The finger's 200 reach only -100, so it takes the fling to pass
        // the end.
        view->jumpToPercent(85);
        drag({200, 200}, {200, 400}, 4);
        settle();
        EXPECT_EQ(highest > 20, bounces);
        EXPECT_EQ(y(), 0);
    }
}

TEST_F(ScrollViewTest, AButtonInsideIsClickedByATapButScrollsUnderADrag) {
    makeButton(*view->getInnerContainer());
    // 15 units are too short to count as a drag, so the button keeps its touch.
    dragSlowly({200, 200}, {200, 215});
    EXPECT_THAT(button, ElementsAre("clicked"));

    view->jumpToTop();
    touch(Began, {200, 200});
    // At 100 units the view takes the touch over and the button is cancelled at once, before the
    // finger lifts. The distance covered until then still counts, hence -2000 + 100 = -1900.
    touch(Moved, {200, 300});
    EXPECT_THAT(button, ElementsAre("clicked", "cancelled"));
    EXPECT_NEAR(y(), -1900, 0.01);
    touch(Ended, {200, 300});
    EXPECT_EQ(button.size(), 2u);
}

TEST_F(ScrollViewTest, WhatIsScrolledOutOfViewTakesNoTouch) {
    makeButton(*view->getInnerContainer());
    // The container reaches down to world y 100 - 2000 = -1900, so this point lies on the button
    // but below the window, which begins at 100.
    tap({200, 50});
    EXPECT_TRUE(button.empty());
}

TEST_F(ScrollViewTest, ShieldsWhatIsUnderItAndIsShieldedByWhatIsOverIt) {
    Node* sheet = add();
    sheet->setContentSize({720, 1280});
    makeButton(*sheet);
    dragSlowly({200, 200}, {200, 300});
    EXPECT_EQ(y(), -2000);

    // The drag clicked the sheet, and that entry has to go before an empty log can prove anything
    // about the tap.
    button.clear();
    sheet->setLocalZOrder(-1);
    tap({200, 200});
    EXPECT_TRUE(button.empty());
}

TEST_F(ScrollViewTest, WheelNotchesAddUpAndStopAtTheEnd) {
    turnWheel({200, 200}, -1);
    settle();
    const float step = y() + 2000;
    EXPECT_GT(step, 0);

    // With no settle() in between, the second notch must add to what the first still has to
    // scroll. The third turn is beside the window and does not count, so the total is three steps
    // together with the one measured above.
    turnWheel({200, 200}, -1);
    turnWheel({200, 200}, -1);
    turnWheel({50, 200}, -1);
    settle();
    EXPECT_EQ(y(), -2000 + 3 * step);
    turnWheel({200, 200}, 50);
    settle();
    EXPECT_EQ(y(), -2000);
}

TEST_F(ScrollViewTest, SwitchingTouchOffLetsGoOfADrag) {
    view->setBounceEnabled(true);
    touch(Began, {200, 400});
    // From the top, 100 downwards pulls the container past its end, so switching touch off must
    // also let it spring back.
    touch(Moved, {200, 300});
    view->setTouchEnabled(false);
    touch(Moved, {200, 200});
    turnWheel({200, 200}, -1);
    settle();
    EXPECT_EQ(y(), -2000);
}

struct ListViewTest : ViewTest<ListView> {
    void addItems(int count, Size size) {
        for (int i = 0; i < count; ++i) view->pushBackItem(ColorLayer::create({}, size));
    }
    Vec2 corner(int index) const { return view->getItem(index)->getBoundingBox().origin(); }
};

TEST_F(ListViewTest, LinesItemsUpFromTheTopWhateverTheirAnchors) {
    view->setItemMargin(10);
    view->setGravity(ListView::Gravity::CentreHorizontal);
    addItems(2, {100, 50});
    view->getItem(1)->setAnchorPoint({0.5f, 1});
    tick();
    // Centred, x is (200 - 100) / 2 = 50. From the top at 400, the first item starts at 400 - 50 =
    // 350 and the second at 350 - 10 - 50 = 290.
    EXPECT_EQ(corner(0), Vec2(50, 350));
    EXPECT_EQ(corner(1), Vec2(50, 290));

    view->setDirection(ScrollView::Direction::Horizontal);
    view->setGravity(ListView::Gravity::Bottom);
    tick();
    EXPECT_EQ(corner(1), Vec2(110, 0));
    EXPECT_EQ(view->getInnerContainerSize(), (Size{210, 400}));
}

TEST_F(ListViewTest, KeepsItsPlaceAsItemsComeAndGo) {
    addItems(10, {200, 100});
    view->jumpToItem(3, {0, 1}, {0, 1});
    const auto topOfItem3 = [&] { return view->getItem(3)->convertToWorldSpace({0, 100}).y; };
    EXPECT_EQ(topOfItem3(), 500);

    // Items hang from the container's top. With one item more in all, its height goes from 1000 to
    // 1100, so y has to go from -300 to -400 for item 3 to stay where it is.
    addItems(2, {200, 100});
    view->getItem(8)->removeFromParent();
    tick();
    EXPECT_EQ(view->getItemCount(), 11);
    EXPECT_EQ(topOfItem3(), 500);

    view->removeAllItems();
    tick();
    EXPECT_EQ(y(), 0);
    EXPECT_TRUE(view->getInnerContainer()->getChildren().empty());
}

TEST_F(ListViewTest, AMagnetBringsAnItemToRestOnItAfterADragOrAFling) {
    view->setMagnet(ListView::Magnet::Top);
    addItems(30, {200, 100});
    // 30 items make a container of 3000, whose top shows at y -2600. The drag leaves it at -2430,
    // and the magnet pulls it on to the nearest item edge, -2400.
    dragSlowly({200, 200}, {200, 370});
    settle();
    EXPECT_EQ(y(), -2400);

    drag({200, 200}, {200, 430});
    settle();
    EXPECT_GT(y(), -2100);
    // The remainder is the signed distance to the nearest multiple of 100, so a tiny error on
    // either side stays close to 0.
    EXPECT_NEAR(std::remainder(y(), 100), 0, 0.01);
}

using ScrollViewPixels = support::PixelTest;

TEST_F(ScrollViewPixels, DrawsOnlyItsWindowAndShowsTheBarWhileMoving) {
    constexpr Rgba kPaper{255, 255, 255};
    auto* list = add<ListView>(Size{60, 80});
    list->setPosition({20, 10});
    list->setScrollBarEnabled(true);
    list->pushBackItem(ColorLayer::create(kPaper, {100, 400}));
    list->jumpToPercent(50);
    draw();
    // The window ends at x 80, and near that edge the bar darkens the white item.
    EXPECT_LT(pixelAt({72, 50}).r, 200);

    tickSeconds(1);
    draw();
    // The item is larger than the window both ways, so exactly 60 * 80 white pixels mean that it
    // is clipped and that the bar has gone.
    EXPECT_EQ(countPixels(kPaper), 60 * 80);
}

}  // namespace
}  // namespace engine
