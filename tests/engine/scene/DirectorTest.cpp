/*
 * Checks the order of work within a tick and what happens to scenes, posted functions and nodes
 * around it. Tests set work up through the shared Director, EventDispatcher and post, where
 * nothing runs at once, then call tick and compare a trace of what happened. A replaced scene
 * likewise stays the running one until the tick. The last test checks that shutting down leaves
 * none of this state behind.
 */
#include "engine/scene/Director.h"

#include <thread>

#include "engine/actions/Actions.h"
#include "engine/base/Post.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using DirectorTest = support::EngineTest;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

/// Notes its updates, its draws and its end.
template <class Base = Node>
struct Witness : Base {
    // The trace is held by reference and written to even from the destructor, so it must outlive
    // the node.
    Witness(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
    ~Witness() override { trace.push_back(name + " destroyed"); }
    void update(float) override { trace.push_back(name + " updated"); }
    void draw(Renderer&, const Transform&) override { trace.push_back(name + " drawn"); }

    Trace& trace;
    std::string name;
};

TEST_F(DirectorTest, ATickRunsItsStepsInOrder) {
    Trace trace;
    auto* late = add<Witness<>>(trace, "late");
    auto* early = add<Witness<>>(trace, "early");
    late->scheduleOnce("timer", 0, [&] { trace.push_back("timer"); });
    // The updates are scheduled against the order of creation, so only the priority, lower first,
    // can put early before late.
    late->scheduleUpdate(1);
    early->scheduleUpdate(-1);
    late->runAction(act::call([&] { trace.push_back("action"); }));
    auto* keys = make<KeyListener>();
    keys->onPressed = [&](KeyEvent&) { trace.push_back("input"); };
    late->addListener(keys);
    EventDispatcher::instance().queueKey(KeyPhase::Pressed, Key::Back);
    post([&] { trace.push_back("posted"); });
    scene().setOnExitCallback([&] { trace.push_back("old scene left"); });
    // The new scene is drawn in the same tick that brings it in, and the old scene's nodes are
    // destroyed only after that.
    Director::instance().replaceScene(make<Witness<Scene>>(trace, "new scene"));

    tick();

    EXPECT_THAT(trace, ElementsAre("posted", "input", "action", "early updated", "late updated", "timer",
                                   "old scene left", "new scene drawn", "late destroyed", "early destroyed"));
    // Destroys the new scene while the trace it writes to still exists.
    shutDown();
}

TEST_F(DirectorTest, WhatIsPostedByAPostedFunctionWaitsForTheNextTick) {
    Trace trace;
    std::thread([&] {
        post([&] {
            // Were this run in the same tick, a function that posts itself again would never let
            // the tick end.
            post([&] { trace.push_back("third"); });
            trace.push_back("first");
        });
        // The thread is joined before the tick, so both posts are queued by then and the order is
        // certain.
        post([&] { trace.push_back("second"); });
    }).join();

    tick();
    EXPECT_THAT(trace, ElementsAre("first", "second"));
    tick();
    EXPECT_THAT(trace, ElementsAre("first", "second", "third"));
}

TEST_F(DirectorTest, ANewSceneIsTheRunningOneWhenItEntersAndTheOldOneHasLeft) {
    struct Probe : Scene {
        std::function<void()> entered;
        void onEnter() override {
            // The base goes first, so that the check runs on a scene that has already entered.
            Scene::onEnter();
            entered();
        }
    };
    // Keeps the old scene alive, so it can still be asked whether it runs after it has been
    // replaced.
    const RefPtr<Scene> old = &scene();
    auto* next = make<Probe>();
    bool entered = false;
    next->entered = [&] {
        entered = true;
        EXPECT_EQ(&scene(), next);
        EXPECT_FALSE(old->isRunning());
    };

    Director::instance().replaceScene(next);
    EXPECT_EQ(&scene(), old.get());
    tick();

    // Without this, the checks inside the callback would pass unnoticed if it were not called.
    EXPECT_TRUE(entered);
}

TEST_F(DirectorTest, AnExitCallbackMayBuildOnTheSceneThatIsGoingDown) {
    Liveness::Token opened;
    add()->setOnExitCallback([&] {
        Node* form = add();
        // The action still has a second to run when the scene goes down. It must not keep the form
        // alive, nor may a node added this late be left behind, so the token has to expire within
        // the tick.
        form->runAction(act::delay(1));
        opened = form->liveness().token();
        EXPECT_FALSE(opened.expired());
    });

    Director::instance().replaceScene(Scene::create());
    tick();

    EXPECT_TRUE(opened.expired());
}

TEST_F(DirectorTest, ShuttingDownRunsExitCallbacksAndLeavesAFreshEngine) {
    Trace trace;
    add()->setOnExitCallback([&] { trace.push_back("left"); });
    post([&] { trace.push_back("posted"); });

    shutDown();
    tick();

    // The function posted before the shutdown is dropped: it runs neither then nor in the tick
    // after, which is counted as the first again and has no scene.
    EXPECT_THAT(trace, ElementsAre("left"));
    EXPECT_EQ(Director::instance().getTickCount(), 1u);
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);
}

}  // namespace
}  // namespace engine
