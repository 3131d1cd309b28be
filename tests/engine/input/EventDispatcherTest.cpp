/*
 * Sends touches, keys and custom events through the dispatcher and checks who hears them and in
 * which order. Listeners write letters and phase marks into one shared string, so a whole exchange
 * is compared as a transcript such as "b+b>b.". Some tests go through the fixture's helpers,
 * others queue raw pixels, which are delivered at the next tick after the viewport has turned them
 * into design units. Custom events go to their listeners directly.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

struct InputTest : support::EngineTest {
    std::string heard;

    /// A listener that claims every touch and notes its name with "+" began, ">" moved, "." ended, "!" cancelled.
    TouchListener* listen(Node& parent, char name, int z = 0) {
        const auto note = [this, name](char phase) { heard += {name, phase}; };
        auto* listener = make<TouchListener>();
        // The comma notes the phase and then returns true, which claims the touch; without a claim
        // the later phases would not arrive.
        listener->onBegan = [=](Touch&) { return note('+'), true; };
        listener->onMoved = [=](Touch&) { note('>'); };
        listener->onEnded = [=](Touch&) { note('.'); };
        listener->onCancelled = [=](Touch&) { note('!'); };
        Node* node = Node::create();
        node->addListener(listener);
        parent.addChild(node, z);
        return listener;
    }
};

// Drawing goes from bottom to top as a, b, c, d and then the overlay, so asking goes the other
// way. A hidden node's listener is still asked, a disabled one is not.
TEST_F(InputTest, ListenersAreAskedInReverseDrawOrderHiddenOrNot) {
    listen(Director::instance().getOverlay(), 'o');
    listen(scene(), 'd', 1)->getNode()->setVisible(false);
    Node* parent = listen(scene(), 'b')->getNode();
    listen(*parent, 'c', 9);
    // A child with a negative z is drawn before its parent, so it is asked after it.
    listen(*parent, 'a', -1);
    listen(scene(), 'x', 5)->setEnabled(false);

    touch(TouchPhase::Began, {650, 1200});

    EXPECT_EQ(heard, "o+d+c+b+a+");
}

TEST_F(InputTest, OnlyAClaimedTouchIsSwallowedButAnyMayBeStopped) {
    listen(scene(), 'a');
    TouchListener* top = listen(scene(), 'b');
    top->swallowsTouches = true;
    drag({10, 10}, {9, 9}, 1);
    // Taking the transcript also empties it for the next step.
    EXPECT_EQ(std::exchange(heard, ""), "b+b>b.");

    // The listener still has swallowing switched on, but it does not claim the touch, so the one
    // below gets it.
    top->onBegan = [](Touch&) { return false; };
    tap({10, 10});
    EXPECT_EQ(std::exchange(heard, ""), "a+a.");

    // Stopping works without a claim, so here nobody hears the touch.
    top->onBegan = [](Touch& touch) { return touch.stopPropagation(), false; };
    tap({10, 10});
    EXPECT_EQ(heard, "");
}

TEST_F(InputTest, SwallowingInMidTouchCancelsThoseBelow) {
    listen(scene(), 'a');
    TouchListener* top = listen(scene(), 'b');
    // The drag moves to x = 40 and then 80. The first move still reaches the lower listener; the
    // second switches swallowing on, so the lower one misses it and is cancelled instead of
    // hearing the end.
    top->onMoved = [top](Touch& touch) { top->swallowsTouches = touch.location.x > 50; };

    drag({0, 10}, {80, 10}, 2);

    EXPECT_EQ(heard, "b+a+a>b.a!");
}

TEST_F(InputTest, AListenerRemovedInMidTouchHearsNoMoreAndFingersAreKeptApart) {
    TouchListener* leaving = listen(scene(), 'a');
    listen(scene(), 'b');
    touch(TouchPhase::Began, {10, 10});
    leaving->getNode()->removeFromParent();
    heard.clear();

    // This is another finger, which has not begun a touch, so its end concerns nobody.
    touch(TouchPhase::Ended, {10, 10}, 1);
    EXPECT_EQ(heard, "");
    // The first finger begins again without having ended, so its old touch is cancelled before the
    // new one starts. The removed listener hears neither.
    touch(TouchPhase::Began, {10, 10});
    EXPECT_EQ(heard, "b!b+");
}

// Each callback uses what it holds after it has replaced itself, which a dispatcher that did not call a copy would
// find destroyed.
TEST_F(InputTest, ACallbackMayReplaceOrClearItselfWhileItRuns) {
    TouchListener* touches = listen(scene(), 'a');
    touches->onBegan = [this, touches, word = std::string(40, 'b')](Touch&) {
        touches->onBegan = [this](Touch&) { return heard += 'B', true; };
        // The assignment above has just destroyed the stored function. The word is 40 characters
        // long so that it lies on the heap and not inside the string object, which makes a read
        // after its release easier to detect.
        heard += word.front();
        return true;
    };
    touches->onEnded = [this, touches, word = std::string(40, 'e')](Touch&) {
        touches->onEnded = nullptr;
        heard += word.front();
    };
    auto* keys = make<KeyListener>();
    keys->onReleased = [this, keys, word = std::string(40, 'k')](KeyEvent&) {
        keys->onReleased = nullptr;
        heard += word.front();
    };
    scene().addListener(keys);

    tap({10, 10});
    tap({10, 10});
    pressKey(Key::Back);
    pressKey(Key::Back);

    // The first tap gives "be". The second reaches the replacement, "B", and finds no end
    // callback; the second key press finds none either.
    EXPECT_EQ(heard, "beBk");
}

// A frame 360 pixels wide shows 720 units, so a pixel is 2 units, and y is counted from the
// bottom: (10, 790) becomes (20, (800 - 790) * 2) = (20, 20).
TEST_F(InputTest, RawPixelsBecomeDesignUnitsWithYUp) {
    Viewport::instance().setFrameSize({360, 800});
    Touch last;
    listen(scene(), 'a')->onMoved = [&](Touch& touch) { last = touch; };
    EventDispatcher& dispatcher = EventDispatcher::instance();

    dispatcher.queueTouch(TouchPhase::Began, {0, 0});
    dispatcher.queueTouch(TouchPhase::Moved, {10, 790});
    dispatcher.queueTouch(TouchPhase::Moved, {30, 700});
    tick();

    EXPECT_EQ(last.startLocation, Vec2(0, 1600));
    // Both moves arrive in one tick but are not merged, or the previous location would be that of
    // the start.
    EXPECT_EQ(last.previousLocation, Vec2(20, 20));
    EXPECT_EQ(last.location, Vec2(60, 200));

    Viewport::instance().setFrameSize({480, 640});
    Viewport::instance().setDesignResolution({720, 1280}, Viewport::Fit::FixedHeight);
    // With the height fixed, 640 pixels show 1280 units, so 480 pixels show 960.
    EXPECT_EQ(Viewport::instance().getVisibleSize(), (Size{960, 1280}));
}

TEST_F(InputTest, ATouchThatBeginsOnABarReachesNothing) {
    Viewport& viewport = Viewport::instance();
    viewport.setFrameSize({1920, 1080});
    viewport.setDesignResolution({720, 1280}, Viewport::Fit::FixedHeight);
    // At this height the full frame would show about 2275 units across. The limit of 960 leaves
    // 960 * 1080 / 1280 = 810 pixels and a bar of 555 on either side.
    viewport.setLargestVisibleSize({960, 1560});
    std::vector<Vec2> began;
    listen(scene(), 'a')->onBegan = [&](Touch& touch) { return began.push_back(touch.location), true; };
    EventDispatcher& dispatcher = EventDispatcher::instance();

    // The visible area is 810 pixels wide, from 555 to 1365.
    for (const Vec2& bar : {Vec2{0, 540}, Vec2{554, 0}, Vec2{1366, 1080}, Vec2{1919, 540}}) {
        dispatcher.queueTouch(TouchPhase::Began, bar);
        // The finger moves on into the visible area, but a touch that began on a bar must stay
        // ignored to its end.
        dispatcher.queueTouch(TouchPhase::Moved, {960, 540});
        dispatcher.queueTouch(TouchPhase::Ended, {960, 540});
    }
    tick();
    EXPECT_EQ(heard, "");

    for (const Vec2& strip : {Vec2{555, 1053}, Vec2{960, 540}, Vec2{1338, 0}}) {
        dispatcher.queueTouch(TouchPhase::Began, strip);
        dispatcher.queueTouch(TouchPhase::Ended, strip);
    }
    tick();
    // The replaced onBegan writes nothing, so only the ends are noted.
    EXPECT_EQ(heard, "a.a.a.");
    // Locations count from the corner of the visible area, not of the frame: pixel (1338, 0) is
    // 783 pixels in, or 928 units, and at the top.
    EXPECT_THAT(began, testing::ElementsAre(Vec2{0, 32}, Vec2{480, 640}, Vec2{928, 1280}));
}

// The range is half open: 810 pixels from 555 end with 1364. In the tall frame 1560 units take
// 1040 pixels, which from 80 end with 1119.
TEST_F(InputTest, TheVisibleAreaEndsBeforeThePixelThatItsWidthOrHeightReaches) {
    const struct {
        Size frame;
        Viewport::Fit fit;
        /// The first and last pixels of the visible area, and those just outside it, along one line across the frame.
        Vec2 first, last, before, after;
    } shapes[] = {
        {{1920, 1080}, Viewport::Fit::FixedHeight, {555, 540}, {1364, 540}, {554, 540}, {1365, 540}},
        {{480, 1200}, Viewport::Fit::FixedWidth, {240, 80}, {240, 1119}, {240, 79}, {240, 1120}},
    };
    Viewport& viewport = Viewport::instance();
    viewport.setLargestVisibleSize({960, 1560});
    listen(scene(), 'a');
    EventDispatcher& dispatcher = EventDispatcher::instance();
    for (const auto& [frame, fit, first, last, before, after] : shapes) {
        viewport.setFrameSize(frame);
        viewport.setDesignResolution({720, 1280}, fit);
        heard.clear();
        // The two outer pixels must add nothing, so exactly two taps are noted.
        for (const Vec2& pixel : {before, first, last, after}) {
            dispatcher.queueTouch(TouchPhase::Began, pixel);
            dispatcher.queueTouch(TouchPhase::Ended, pixel);
        }
        tick();
        EXPECT_EQ(heard, "a+a.a+a.") << frame.width << "x" << frame.height;
    }
}

TEST_F(InputTest, AKeyGoesFromTheTopUntilItIsStopped) {
    for (const char name : {'a', 'b', 'c'}) {
        auto* listener = make<KeyListener>();
        listener->onReleased = [this, name](KeyEvent& event) {
            // Notes the listener's letter and the key's number, which is 6 for Back.
            heard += name + std::to_string(static_cast<int>(event.key));
            if (name == 'b') event.stopPropagation();
        };
        add()->addListener(listener);
    }

    pressKey(Key::Back);

    // The last one added is on top and hears the key first; the first one added is behind the
    // stop.
    EXPECT_EQ(heard, "c6b6");
}

TEST_F(InputTest, ACustomEventReachesItsNamesakesUntilTheyAreRemoved) {
    int sum = 0;
    for (const char* name : {"jump", "jump", "other"}) {
        add()->addListener(
            make<CustomListener>(name, [&](const void* data) { sum += *static_cast<const int*>(data); }));
    }
    const int level = 7;

    EventDispatcher::instance().dispatchCustom("jump", &level);
    EventDispatcher::instance().removeCustomListeners("jump");
    EventDispatcher::instance().dispatchCustom("jump", &level);

    // Two listeners add 7 each in the first round. The "other" one would have made it 21, and the
    // round after the removal adds nothing.
    EXPECT_EQ(sum, 14);
}

}  // namespace
}  // namespace engine
