#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace support {

/// A fresh engine with an empty scene running, 720x1280, undrawn, and its log captured.
/// Points are in design units, y up.
class EngineTest : public testing::Test {
public:
    EngineTest();
    ~EngineTest() override;

    /// The running scene.
    static engine::Scene& scene();
    /// Makes a node and adds it to the scene.
    template <class T = engine::Node, class... Args>
    static T* add(Args&&... args) {
        T* node = engine::make<T>(std::forward<Args>(args)...);
        scene().addChild(node);
        return node;
    }

    static void tick(int count = 1);
    static void tickSeconds(float seconds);
    /// Ticks until `done` holds; returns how many it took, or -1 if `limit` ticks were not enough.
    static int tickUntil(const std::function<bool()>& done, int limit = 3600);
    /// The same for work on other threads: gives up after a generous stretch of real time.
    static bool waitUntil(const std::function<bool()>& done);

    /// One step of a touch, and the tick that dispatches it.
    static void touch(engine::TouchPhase phase, engine::Vec2 point, int id = 0);
    static void tap(engine::Vec2 point);
    static void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);
    static void pressKey(engine::Key key);

    /// Every warning and error so far.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

}  // namespace support
