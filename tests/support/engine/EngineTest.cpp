/*
 * Drives the engine by hand for tests, one director tick after another. The constructor sends
 * warnings and errors to `problems_` and sets an empty scene running. The input helpers queue an
 * event and then tick, so by the time they return the tick that handles it has run.
 */
#include "support/engine/EngineTest.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Viewport.h"

namespace support {

using namespace engine;

EngineTest::EngineTest() {
    setLogSink([this](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Warning) problems_.emplace_back(message);
    });
    Director::instance().replaceScene(Scene::create());
    tick();
}

EngineTest::~EngineTest() {
    // Shutting down comes first so that warnings raised by it are still collected. The sink must
    // then go, because it holds a pointer to this object.
    shutDown();
    setLogSink({});
    if (!HasFailure()) return;
    for (const std::string& problem : problems_) std::printf("logged: %s\n", problem.c_str());
}

Scene& EngineTest::scene() {
    return *Director::instance().getRunningScene();
}

void EngineTest::tick(int count) {
    for (int done = 0; done < count; ++done) Director::instance().tick();
}

void EngineTest::tickSeconds(float seconds) {
    tick(static_cast<int>(std::lround(seconds * kTicksPerSecond)));
}

int EngineTest::tickUntil(const std::function<bool()>& done, int limit) {
    // The condition is checked before the first tick, so one that already holds returns 0 and runs
    // nothing.
    for (int ticks = 0; ticks <= limit; ++ticks) {
        if (done()) return ticks;
        tick();
    }
    return -1;
}

bool EngineTest::waitUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        tick();
    }
    return true;
}

void EngineTest::touch(TouchPhase phase, Vec2 point, int id) {
    EventDispatcher::instance().queueTouch(phase, Viewport::instance().toPixels(point), id);
    tick();
}

void EngineTest::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void EngineTest::drag(Vec2 from, Vec2 to, int steps) {
    touch(TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        // With 4 steps the moves land at 0.25, 0.5, 0.75 and 1 of the way, so the last is already
        // at `to` when the touch ends there.
        touch(TouchPhase::Moved, lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    touch(TouchPhase::Ended, to);
}

void EngineTest::pressKey(Key key) {
    // Both phases are queued before a single tick, whereas a tap spreads its two over two ticks.
    EventDispatcher::instance().queueKey(KeyPhase::Pressed, key);
    EventDispatcher::instance().queueKey(KeyPhase::Released, key);
    tick();
}

}  // namespace support
