/*
 * Checks a node's drawing order, its transforms and colour cascade, and what becomes of its
 * callbacks, actions and timers when it leaves the tree. The tests build small trees under the
 * fixture's scene, step time with tick or tap, and compare what the nodes recorded. Hooked turns
 * the virtual draw and update into replaceable functions, so a test can log a letter per draw or
 * remove the node from within either call.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Actions.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using NodeTest = support::EngineTest;

// An empty std::function throws when called, so onUpdate must be set before scheduleUpdate; onDraw
// may stay unset.
struct Hooked : Node {
    std::function<void()> onDraw;
    std::function<void()> onUpdate;

    void draw(Renderer&, const Transform&) override {
        if (onDraw) onDraw();
    }
    void update(float) override { onUpdate(); }
};

// The node keeps a reference to text, so the string must outlive its draws. Letters pile up across
// ticks until the caller clears them.
Hooked* writing(std::string& text, char letter) {
    auto* node = make<Hooked>();
    node->onDraw = [&text, letter] { text += letter; };
    return node;
}

TEST_F(NodeTest, DrawOrderIsByZThenByInsertionWithNegativeZUnderTheParent) {
    std::string drawn;
    Node* parent = writing(drawn, 'P');
    scene().addChild(parent);
    Node* presetZ = writing(drawn, 'd');
    // A z set before addChild must survive an addChild without a z argument.
    presetZ->setLocalZOrder(5);
    parent->addChild(presetZ);
    Node* first = writing(drawn, 'b');
    parent->addChild(first);
    parent->addChild(writing(drawn, 'c'));
    parent->addChild(writing(drawn, 'a'), -1);
    Node* hidden = writing(drawn, 'x');
    hidden->addChild(writing(drawn, 'y'));
    hidden->setVisible(false);
    parent->addChild(hidden);

    tick();
    // A negative z draws before the parent itself, hence 'a' ahead of 'P'. The exchange empties
    // the string so that the next tick is judged alone.
    EXPECT_EQ(std::exchange(drawn, ""), "aPbcd");

    // 'b' now ties with 'd' at 5; 'd' was added first, so 'b' follows it.
    first->setLocalZOrder(5);
    tick();
    EXPECT_EQ(drawn, "aPcdb");
}

TEST_F(NodeTest, RotationIsClockwiseAboutTheAnchor) {
    Node* parent = add();
    parent->setPosition({100, 100});
    parent->setScale(2);
    Node* node = Node::create();
    parent->addChild(node);
    node->setContentSize({20, 10});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition({10, 0});
    node->setRotation(90);

    // The anchor is (10, 5) in the node's own space, so this point lies 5 above it. The clockwise
    // turn makes that 5 to the right and the parent doubles it; with the anchor at 100 + 2 * 10 =
    // 120, the result is (130, 100).
    const Vec2 topMiddle = node->convertToWorldSpace({10, 10});

    EXPECT_LT(distance(topMiddle, {130, 100}), 0.001f);
    EXPECT_LT(distance(node->convertToNodeSpace(topMiddle), {10, 10}), 0.001f);
    EXPECT_TRUE(node->containsWorldPoint({120, 119}));
    EXPECT_FALSE(node->containsWorldPoint({131, 100}));
    // A scale of zero has no inverse, so even the anchor must count as outside.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({120, 100}));
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhereAsked) {
    Node* parent = add();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    child->setCascadeOpacityEnabled(true);
    child->addChild(grandchild);
    parent->setColor({255, 0, 0});
    parent->setOpacity(102);
    parent->addChild(child);
    EXPECT_EQ(grandchild->getDisplayedColor(), (Rgba{255, 255, 255, 255}));

    // The children are attached already, so switching the flags has to refresh the whole subtree.
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    grandchild->setOpacity(100);

    EXPECT_EQ(child->getDisplayedColor(), (Rgba{255, 0, 0, 102}));
    // Opacities multiply, 102 * 100 / 255 = 40; the colour stays white because the child does not
    // cascade colour.
    EXPECT_EQ(grandchild->getDisplayedColor(), (Rgba{255, 255, 255, 40}));
}

TEST_F(NodeTest, ANodeMayBeRemovedInsideAnyOfItsCallbacks) {
    using Hook = std::function<void(Hooked&, std::function<void()>)>;
    // The touch entry hooks onEnded too, so a touch still delivered to the removed node would
    // raise the count to two.
    const std::pair<const char*, Hook> hooks[] = {
        {"action", [](Hooked& node, auto fn) { node.runAction(act::repeatForever(act::after(0.01f, fn))); }},
        {"timer", [](Hooked& node, auto fn) { node.schedule("key", 0, [fn](float) { fn(); }); }},
        {"draw", [](Hooked& node, auto fn) { node.onDraw = fn; }},
        {"update",
         [](Hooked& node, auto fn) {
             node.onUpdate = fn;
             node.scheduleUpdate();
         }},
        {"touch",
         [](Hooked& node, auto fn) {
             auto* listener = make<TouchListener>();
             listener->onBegan = [fn](Touch&) { return fn(), true; };
             listener->onEnded = [fn](Touch&) { fn(); };
             node.addListener(listener);
         }},
    };
    for (const auto& [name, hook] : hooks) {
        SCOPED_TRACE(name);
        scene().removeAllChildren();
        auto* node = add<Hooked>();
        // Past its first tick, only the tree holds the node, as it is for any that has been on screen a while.
        tick();
        std::string siblingDraws;
        scene().addChild(writing(siblingDraws, 's'));
        const Liveness::Token alive = node->liveness().token();
        int calls = 0;
        int exits = 0;
        // Removing the node again from its own exit callback must not run that callback a second
        // time.
        node->setOnExitCallback([&] {
            ++exits;
            node->removeFromParent();
        });
        hook(*node, [&] {
            ++calls;
            node->removeFromParent();
            ASSERT_FALSE(alive.expired()) << "a removed node lives to the end of the tick";
            node->setName("still here");
        });

        tap({10, 10});

        EXPECT_EQ(calls, 1);
        EXPECT_EQ(exits, 1);
        // The sibling is drawn in both frames: a node that leaves in the middle of a draw must not
        // make the walk skip the next child.
        EXPECT_EQ(siblingDraws, "ss");
        EXPECT_TRUE(alive.expired());
    }
}

TEST_F(NodeTest, ActionsAndTimersRunOnlyInsideTheTreeAndSurviveARemovalWithoutCleanup) {
    const RefPtr<Node> node = Node::create();
    int fired = 0;
    node->runAction(act::moveBy(1, {60, 0}));
    node->scheduleOnce("kept", 1, [&] { ++fired; });
    node->stopAction(node->runAction(act::moveBy(1, {0, 60})));
    node->scheduleOnce("cancelled", 0, [] { FAIL(); });
    node->unschedule("cancelled");
    tick(100);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));

    scene().addChild(node);
    tick(30);
    // After half a second the move stands at 30 of 60 and the timer at half its delay. Both must
    // freeze here and resume when the node returns.
    node->removeFromParentKeepingActions();
    tick(100);
    EXPECT_NEAR(node->getPosition().x, 30, 0.01);

    scene().addChild(node);
    tick(30);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(fired, 1);

    node->runAction(act::call([] { FAIL(); }));
    node->scheduleOnce("dropped", 0, [] { FAIL(); });
    node->removeFromParent();
    scene().addChild(node);
    tick();
}

TEST_F(NodeTest, AnExitCallbackMayReplaceItself) {
    const RefPtr<Node> node = add();
    std::string calls;
    // Replacing the callback must not destroy the closure while it still reads word. Forty letters
    // exceed the usual small-string buffer, so the text lives on the heap, where a memory checker
    // can notice a late read.
    node->setOnExitCallback([&, word = std::string(40, 'a')] {
        node->setOnExitCallback([&] { calls += 'b'; });
        calls += word.front();
    });

    node->removeFromParent();
    scene().addChild(node);
    scene().removeAllChildren();

    EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace engine
