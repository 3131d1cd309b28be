/*
 * Runs the window and the main loop against a virtual X display, with input from xdotool, real
 * signals and events pushed into SDL's queue. The fixture listens for signals and opens a window
 * of 200 by 400 pixels that shows 100 by 200 units. Tests of input poll the window themselves
 * through perform, while the others hand control to the main loop and need a callback or a signal
 * to get it back. The remaining tests cover a missing display, the pacing of ticks with invented
 * times, and message boxes.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL_events.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/nodes/ColorLayer.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Signals.h"
#include "engine/platform/TickPacer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"
#include "support/engine/Pictures.h"
#include "support/engine/PixelTest.h"
#include "support/engine/VirtualDisplay.h"
#include "support/engine/WindowManager.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The display is the first base, so that it outlives the engine and its window.
class RealWindow : support::VirtualDisplay, public support::EngineTest {
public:
    void SetUp() override {
        // As the game does before its start.
        signals::listenForEnd();
        window = Window::open("Window test", {200, 400});
        ASSERT_TRUE(window);
        Viewport::instance().setDesignResolution({100, 200}, Viewport::Fit::FixedWidth);
    }

    /// Has xdotool work on the window, and ticks until that has had its effect.
    bool perform(const std::string& commands, const std::function<bool()>& done) const {
        // The search waits for the window to appear and makes it %1 for the commands that follow.
        // Success only means that the input was sent, so its effect is awaited below.
        if (std::system(("xdotool search --sync --onlyvisible --name 'Window test' " + commands).c_str()) != 0)
            return false;
        return waitUntil([&] {
            // No main loop runs here, so the events have to be fetched by hand.
            window->pollEvents();
            return done();
        });
    }

    Window* window = nullptr;
};

TEST_F(RealWindow, KeepsItsShapeAndTakesClicksKeysAndTheWheel) {
    std::vector<Vec2> taps;
    auto* touches = make<TouchListener>();
    touches->onBegan = [](Touch&) { return true; };
    touches->onEnded = [&](Touch& touch) { taps.push_back(touch.location); };
    std::string heard;
    auto* keys = make<KeyListener>();
    keys->onText = [&](TextEvent& event) { heard += event.text; };
    keys->onReleased = [&](KeyEvent& event) { heard += event.key == Key::Back ? "<back>" : "<other>"; };
    auto* wheel = make<WheelListener>();
    wheel->onWheel = [&](WheelEvent& event) { heard += event.notches.y > 0 ? "<up>" : "<down>"; };
    for (Listener* listener : std::initializer_list<Listener*>{touches, keys, wheel}) scene().addListener(listener);

    ASSERT_TRUE(perform("mousemove --window %1 50 100 click 1", [&] { return !taps.empty(); }));

    // The frame is now 100 by 200, with bars of 150 at its sides, where a click does nothing.
    ASSERT_TRUE(perform("windowsize %1 400 200", [&] { return window->target().size == PixelSize{100, 200}; }));
    ASSERT_TRUE(perform("mousemove --window %1 20 50 click 1 mousemove --window %1 225 150 click 1",
                        [&] { return taps.size() > 1; }));
    // Window pixels count from the top and units from the bottom. The first click gives 50 / 2 =
    // 25 and (400 - 100) / 2 = 150. After the resize a unit is one pixel, so the second gives 225
    // - 150 = 75 and 200 - 150 = 50.
    EXPECT_THAT(taps, ElementsAre(Vec2{25, 150}, Vec2{75, 50}));

    ASSERT_TRUE(perform("windowfocus --sync %1", [] { return true; }));
    // Window 0 stands for the one that has the focus, which is why the focus is set first. Button
    // 4 is the wheel turned up.
    ASSERT_TRUE(perform("key --window 0 a Escape click --window 0 4", [&] { return heard.ends_with("<up>"); }));
    // The letter arrives as text alone; its release would have added <other>.
    EXPECT_EQ(heard, "a<back><up>");
}

TEST_F(RealWindow, ShowsTheVisibleAreaAsLargeAsFitsAndTakesNoClickOnItsBars) {
    // The frame, 200 by 400, shows 100 by 150 of the design, at 2 pixels a unit: bars of 50 above and below.
    Viewport::instance().setLargestVisibleSize({100, 150});
    std::vector<Vec2> taps;
    auto* touches = make<TouchListener>();
    touches->onBegan = [](Touch&) { return true; };
    touches->onEnded = [&](Touch& touch) {
        // After the resize a unit is 400 / 150, about 2.67 pixels, so places do not come out
        // whole: (200 - 66) / 2.67 is 50.2.
        taps.push_back({std::round(touch.location.x), std::round(touch.location.y)});
    };
    scene().addListener(touches);

    // The first click falls on the upper bar. Had it counted, it would stand first in the list and
    // fail the comparison at the end.
    ASSERT_TRUE(perform("mousemove --window %1 100 20 click 1 mousemove --window %1 100 200 click 1",
                        [&] { return !taps.empty(); }));

    // Now 267 by 400, with bars of 66 at its sides.
    ASSERT_TRUE(perform("windowsize %1 400 400", [&] { return window->target().size == PixelSize{267, 400}; }));
    ASSERT_TRUE(perform("mousemove --window %1 30 200 click 1 mousemove --window %1 200 104 click 1",
                        [&] { return taps.size() > 1; }));
    // The frame first ends at pixel 350, which gives (350 - 200) / 2 = 75; later (400 - 104) /
    // 2.67 = 111.
    EXPECT_THAT(taps, ElementsAre(Vec2{50, 75}, Vec2{50, 111}));
}

TEST_F(RealWindow, DrawsUprightAndRunsUntilSigterm) {
    scene().addChild(ColorLayer::create(support::colorOf('R'), {50, 50}));
    Director::instance().tick(Director::Draw::Yes);
    // The layer is 100 pixels wide and high, one cell of the 2 by 4, and must be at the bottom
    // left.
    EXPECT_THAT(support::lettersOf(Renderer::instance().screenshot(), 100), ElementsAre("..", "..", "..", "R."));

    MainLoop& loop = MainLoop::instance();
    int closeRequests = 0;
    // Quitting here too keeps the test from hanging if the signal arrives as a request to close;
    // the count then tells the two apart.
    loop.onAskedToClose = [&] {
        ++closeRequests;
        loop.quit();
    };
    const auto start = std::chrono::steady_clock::now();
    scene().scheduleOnce("end", 0.25f, [] { std::raise(SIGTERM); });
    loop.run(*window);
    EXPECT_EQ(closeRequests, 0) << "the system's signal is no question for the game to answer";
    EXPECT_FALSE(window->wasAskedToClose());
    // Shows that the run lasted until the signal. The bound is a little below the 0.25 seconds to
    // leave room for timing.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 200ms);
}

TEST_F(RealWindow, ASignalDuringTheStartEndsTheRunAndTheSameOneAgainEndsTheProcessAtOnce) {
    // The signal is noted before the loop starts, so the run has to look for it and return by
    // itself.
    std::raise(SIGTERM);
    MainLoop::instance().run(*window);
    struct sigaction now {};
    // A null second argument only reads the current handler and changes nothing.
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "the run listens again, so a second SIGTERM would only be noted";
}

TEST_F(RealWindow, ACloseThatTheGameAnswersEndsTheRunOnlyWhenItQuits) {
    MainLoop& loop = MainLoop::instance();
    int requests = 0;
    loop.onAskedToClose = [&] {
        // The first request goes unanswered and the loop must carry on, so that the schedule can
        // ask again.
        if (++requests == 2) loop.quit();
    };
    scene().schedule("close", 0.1f, [](float) { EXPECT_EQ(support::askWindowsToClose("Window test"), 1); });
    loop.run(*window);
    EXPECT_EQ(requests, 2);
}

TEST_F(RealWindow, ASignalEndsTheRunWhileItIsMinimised) {
    MainLoop& loop = MainLoop::instance();
    int closeRequests = 0;
    loop.onAskedToClose = [&] {
        ++closeRequests;
        loop.quit();
    };
    // Declared outside the callback, so that the callback returns at once instead of joining the
    // thread, and the loop can go to sleep.
    std::jthread system;
    loop.onBackground = [&] {
        system = std::jthread([] {
            std::this_thread::sleep_for(100ms);
            // The handler runs on this thread, as raise signals its caller, so the loop's own wait
            // is not interrupted by it.
            std::raise(SIGHUP);
        });
    };
    SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    // SDL copies the event into its queue, so a local will do.
    SDL_PushEvent(&minimised);
    loop.run(*window);
    EXPECT_EQ(closeRequests, 0);
    EXPECT_TRUE(window->isMinimised());
}

TEST_F(RealWindow, NothingTicksWhileItIsMinimised) {
    // Xvfb has no window manager to do this.
    const auto tell = [](SDL_WindowEventID change) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
        SDL_PushEvent(&event);
    };
    MainLoop& loop = MainLoop::instance();
    std::vector<std::uint64_t> ticks;
    std::jthread player;
    loop.onBackground = [&] {
        ticks.push_back(Director::instance().getTickCount());
        // With nothing ticking, no schedule could restore the window, so another thread does it.
        player = std::jthread([&] {
            std::this_thread::sleep_for(100ms);
            tell(SDL_WINDOWEVENT_RESTORED);
        });
    };
    loop.onForeground = [&] {
        ticks.push_back(Director::instance().getTickCount());
        // Runs in the first tick after the return, which also shows that ticks have started again.
        scene().scheduleOnce("end", 0, [&] { loop.quit(); });
    };
    tell(SDL_WINDOWEVENT_MINIMIZED);
    loop.run(*window);
    ASSERT_EQ(ticks.size(), 2U);
    EXPECT_EQ(ticks.front(), ticks.back());
}

using NoDisplay = support::EngineTest;

TEST_F(NoDisplay, IsSaidInOneLine) {
    // All three are cleared, as any of them could still lead SDL to a way of showing a window.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EXPECT_FALSE(Window::open("Window test", {200, 400}));
    // Now a display is named, but no server answers there; the message must be the same.
    setenv("DISPLAY", ":9999", 1);
    EXPECT_FALSE(Window::open("Window test", {200, 400}));
    unsetenv("DISPLAY");
    EXPECT_THAT(problems(), ElementsAre(testing::HasSubstr("no display"), testing::HasSubstr("no display")));
}

TEST(TickPacer, GivesSixtyTicksASecondOnAnyDisplay) {
    for (const auto frame : {2ms, 7ms, 17ms, 50ms}) {
        TickPacer pacer({});
        int ticks = 0;
        // The frame lengths all divide 119 seconds evenly, so the last call falls exactly on the
        // end. One tick is due at time 0 and then 119 * 60 more.
        for (auto now = 0ms; now <= 119s; now += frame) ticks += pacer.takeDueTicks(TickPacer::TimePoint(now));
        EXPECT_EQ(ticks, 1 + 119 * 60) << frame.count();
    }
}

TEST(TickPacer, ForgetsMostOfAStall) {
    TickPacer pacer({});
    // Ten seconds would be 600 ticks. What exceeds the limit is dropped, so 20 ms later just one
    // is due and not the backlog.
    EXPECT_EQ(pacer.takeDueTicks(TickPacer::TimePoint(10s)), TickPacer::kMostTicksAtOnce);
    EXPECT_EQ(pacer.takeDueTicks(TickPacer::TimePoint(10s + 20ms)), 1);
}

using MessageBox = support::EngineTest;

TEST_F(MessageBox, LetsTheGameGoOnAndLeavesWhenTappedOrInTime) {
    // A reference to the live list, so the checks below see banners come and go.
    const auto& banners = Director::instance().getOverlay().getChildren();
    int touches = 0;
    auto* listener = make<TouchListener>();
    listener->onBegan = [&](Touch&) { return ++touches > 0; };
    scene().addListener(listener);

    showMessageBox("first", "Error");
    showMessageBox("second", "Error");
    EXPECT_THAT(problems(), ElementsAre("Error: first", "Error: second"));
    tap({360, 640});
    EXPECT_EQ(banners.size(), 1U);
    tap({360, 1270});
    EXPECT_TRUE(banners.empty());
    // Of the two taps just one got through to the scene.
    EXPECT_EQ(touches, 1);

    showMessageBox("third", "Error");
    // Nobody taps this one: it leaves by itself, after more than a second's worth of ticks.
    EXPECT_GT(tickUntil([&] { return banners.empty(); }), 60);
}

}  // namespace
}  // namespace engine
