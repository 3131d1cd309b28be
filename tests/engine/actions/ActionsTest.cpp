/*
 * Runs actions on a node with simulated ticks, 60 to a second, and checks how long they take, what
 * they fire and where they leave the node. The fixture supplies one node and one counter, and the
 * counting action that it hands out adds to that counter. Tests either tick a fixed number of
 * times or let the fixture tick until the node is idle. The last test needs no node and calls the
 * ease functions directly.
 */
#include "engine/actions/Actions.h"

#include "support/engine/EngineTest.h"

namespace engine::act {
namespace {

struct ActionsTest : support::EngineTest {
    // Held by reference because one test has the node run removeSelf() and reads its position
    // afterwards.
    RefPtr<Node> node = add();
    int calls = 0;

    Action* count() {
        return call([this] { ++calls; });
    }
    // The node must be idle beforehand, since an action that is still running on it would lengthen
    // the count.
    int ticksToFinish(Action* action) {
        node->runAction(action);
        return tickUntil([this] { return node->getNumberOfRunningActions() == 0; });
    }
};

// Positions are built from float steps, so they are compared by distance and not for equality.
MATCHER_P(IsNear, expected, "") {
    return distance(arg, expected) < 0.01f;
}

// Delays in a sequence add up, and the null entry is skipped: 0.1 s + 0.2 s = 0.3 s, or 18 ticks.
// A spawn lasts as long as its longest part, so 0.5 s makes 30 ticks. Something with no length
// still takes one tick to finish. The elastic ease goes above 1 before its end and the back ease
// below 0 after its start, and neither may fire an instant twice.
TEST_F(ActionsTest, CompositesTakeTheRightTimeAndFireTheirInstantsExactlyOnce) {
    const struct {
        const char* name;
        RefPtr<Action> action;
        int ticks;
        int calls;
    } cases[] = {
        {"instant", count(), 1, 1},
        {"no duration", tween(0, [this](float progress) { calls += progress == 1; }), 1, 1},
        {"sequence", sequence({count(), delay(0.1f), nullptr, count(), delay(0.2f), count()}), 18, 3},
        {"empty sequence", sequence({}), 1, 0},
        {"steps shorter than a tick", sequence({delay(0.001f), count(), delay(0.001f), count()}), 1, 2},
        {"spawn", spawn({delay(0.1f), count(), delay(0.5f), after(0.2f, [this] { ++calls; })}), 30, 2},
        {"repeat", repeat(sequence({delay(0.05f), count()}), 7), 21, 7},
        {"repeat an instant", repeat(count(), 3), 1, 3},
        {"repeat 0 times", repeat(sequence({count(), delay(1)}), 0), 1, 0},
        {"ease that passes its end", ease(Ease::ElasticOut, sequence({delay(0.5f), count()})), 30, 1},
        {"ease that dips below 0", ease(Ease::BackIn, spawn({count(), delay(0.5f)})), 30, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The second round clones the same action again, so it would show if running the first
        // clone had changed the original.
        for (Action* action : {test.action.get(), test.action.get()}) {
            calls = 0;
            EXPECT_EQ(ticksToFinish(action->clone()), test.ticks);
            EXPECT_EQ(calls, test.calls);
        }
    }
}

// A round of 0.07 s is 4.2 ticks, so the remainder must carry over into the next round. The 70 s
// after the delay then hold 1000 rounds; starting each round on a fresh tick would take 5 ticks a
// round and give 840.
TEST_F(ActionsTest, RepeatingForeverKeepsItsBeatAlsoAtTheEndOfASequence) {
    node->runAction(sequence({delay(1), repeatForever(sequence({delay(0.07f), count()}))}));
    tickSeconds(71);
    EXPECT_EQ(calls, 1000);

    node->stopAllActions();
    // An instant uses up no time, so repeating it must be limited to one call a tick, or the first
    // tick would not end.
    node->runAction(repeatForever(count()));
    tick(5);
    EXPECT_EQ(calls, 1005);
}

TEST_F(ActionsTest, AStoppedSequenceStillFiresTheInstantsOfThatMomentAndNothingLater) {
    // All of this falls into one tick: the seventh ends at 0.117 s, after both the removal at 0.11
    // s and the end of the move at 0.111 s. The first count shares the moment of the removal and
    // fires, while the move and the second count come too late.
    node->runAction(sequence({delay(0.11f), removeSelf(), count(), moveBy(0.001f, {9, 9}), count()}));

    tick(30);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST_F(ActionsTest, ClonesShareNoProgressAndTagsStopOnlyTheirOwn) {
    Node* other = add();
    Action* original = sequence({moveBy(0.5f, {30, 0}), moveBy(0.5f, {0, 30})})->setTag(7);
    node->runAction(original);
    node->runAction(fadeOut(1));
    // After 0.75 s the first move is done and the second is half way, at (30, 15). The clone taken
    // now must start from nothing, so 15 ticks later it is at (15, 0).
    tick(45);
    other->runAction(original->clone());
    node->stopActionByTag(7);
    tick(15);

    EXPECT_THAT(node->getPosition(), IsNear(Vec2(30, 15)));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_THAT(other->getPosition(), IsNear(Vec2(15, 0)));
    // The clone keeps the tag, and stopping by tag on one node leaves the other node's action
    // alone.
    EXPECT_NE(other->getActionByTag(7), nullptr);
}

TEST_F(ActionsTest, MovesAddUpAndGoThroughTheVirtualSetter) {
    struct Tracked : Node {
        Vec2 told;
        // Records the last position that came through the override; a move that wrote the position
        // directly would leave it stale.
        void setPosition(Vec2 position) override { Node::setPosition(told = position); }
    };
    auto* tracked = add<Tracked>();
    tracked->runAction(moveBy(1, {100, 0}));
    tracked->runAction(jumpBy(0.5f, {0, 40}, 30, 2));
    tick(10);
    // A nudge in the middle of both moves has to survive, so each must add its own change to the
    // current position: 100 + 5 across and 40 up.
    tracked->setPositionX(tracked->getPosition().x + 5);
    tick(50);

    EXPECT_THAT(tracked->told, IsNear(Vec2(105, 40)));
}

// The "By" paths are offsets from (10, 10). The middle of the bezier is (50, 30) from there, hence
// (60, 40), and the four-point spline is at (8, 18) half way, hence (18, 28). With rate 0 the move
// stays at its start until the end.
TEST_F(ActionsTest, PathsPassThroughTheirMiddleAndEnd) {
    const Vec2 from{10, 10};
    const struct {
        const char* name;
        RefPtr<Action> action;
        Vec2 middle, end;
    } cases[] = {
        {"moveTo", moveTo(1, {30, 50}), {20, 30}, {30, 50}},
        {"jumpTo", jumpTo(1, {30, 10}, 25, 1), {20, 35}, {30, 10}},
        {"bezierBy", bezierBy(1, {{0, 40}, {100, 40}, {100, 0}}), {60, 40}, {110, 10}},
        {"bezierTo", bezierTo(1, {{10, 50}, {110, 50}, {110, 10}}), {60, 40}, {110, 10}},
        {"splineTo", splineTo(1, {{0, 0}, {50, 80}, {70, 0}}), {50, 80}, {70, 0}},
        {"splineBy", splineBy(1, {{0, 0}, {0, 16}, {16, 16}, {16, 0}}), {18, 28}, {26, 10}},
        {"rate-out 0", ease(Ease::RateOut, moveBy(1, {9, 0}), 0), from, {19, 10}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share the node, so each starts from the same point again.
        node->setPosition(from);
        node->runAction(test.action);
        tick(30);
        EXPECT_THAT(node->getPosition(), IsNear(test.middle));
        tick(30);
        EXPECT_THAT(node->getPosition(), IsNear(test.end));
    }
}

// scaleBy must read the scale when its turn comes: 2 and 4 times 3 give 6 and 12. The tint would
// reach 300 and -9, which are clamped to 255 and 0. Rotation goes the short way, from 350 up by 20
// to 370, and is not wrapped.
TEST_F(ActionsTest, TweensStartFromWhatTheNodeHasWhenTheyAreReached) {
    node->setRotation(350);
    node->runAction(sequence({scaleTo(0.5f, 2, 4), scaleBy(0.5f, 3)}));
    node->runAction(sequence({tintTo(0.5f, {200, 100, 0}), tintBy(0.5f, 100, -50, -9)}));
    node->runAction(rotateTo(1, 10));
    node->runAction(blink(1, 3));
    tick(5);
    EXPECT_FALSE(node->isVisible());
    tick(55);

    EXPECT_EQ(node->getScaleXY(), Vec2(6, 12));
    EXPECT_EQ(node->getColor(), (Color{255, 50, 0}));
    EXPECT_FLOAT_EQ(node->getRotation(), 370);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, AnEaseMayCarryItsActionPastTheEnd) {
    node->runAction(ease(Ease::BackOut, spawn({moveBy(1, {100, 0}), fadeIn(1)})));
    node->setOpacity(0);
    // At 35 of 60 ticks this ease is at about 1.1. The move follows it to 110, but opacity has to
    // stop at 255 where 1.1 would make 280.
    tick(35);
    EXPECT_NEAR(node->getPosition().x, 110, 0.1);
    EXPECT_EQ(node->getOpacity(), 255);
    tick(25);
    // Exact equality holds because the last step lands on the end itself.
    EXPECT_EQ(node->getPosition().x, 100);
}

TEST(Eases, HaveTheirKnownValuesAndNoJumps) {
    const std::tuple<const char*, float, float> known[] = {
        {"linear", 0.3f, 0.3f},          {"sine_out", 0.5f, 0.7071f},      {"quad_in", 0.5f, 0.25f},
        {"cubic_out", 0.5f, 0.875f},     {"quart_in_out", 0.25f, 0.0313f}, {"quint_in_out", 0.75f, 0.9844f},
        {"expo_in", 0.5f, 0.0313f},      {"circle_in", 0.6f, 0.2f},        {"back_in", 0.5f, -0.0877f},
        {"elastic_out", 0.15f, 1.3536f}, {"bounce_out", 0.5f, 0.7656f},    {"bounce_out", 0.95f, 0.9845f},
        {"rate_out", 0.25f, 0.5f},
    };
    for (const auto& [name, progress, expected] : known) {
        EXPECT_NEAR(applyEase(easeNamed(name).value(), progress), expected, 0.0002) << name;
    }
    // A family name without its direction is no ease.
    EXPECT_EQ(easeNamed("sine"), std::nullopt);

    constexpr int kSteps = 2000;
    // Relies on the values running from 0 without gaps and on RateInOut being the last; an ease
    // added after it would go unchecked.
    for (int ease = 0; ease <= static_cast<int>(Ease::RateInOut); ++ease) {
        const auto at = [ease](int step) { return applyEase(static_cast<Ease>(ease), 1.f * step / kSteps); };
        // The bound leaves room for curves that are vertical at one end: a circle ease changes by
        // about 0.032 in its steepest step.
        for (int step = 0; step < kSteps; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.04) << ease << " " << step;
    }
}

}  // namespace
}  // namespace engine::act
