/*
 * Changes a node's properties over time. Most makers go through change(), which pairs a Property,
 * the getter and setter to use, with a Goal that says how the given value leads to the final one.
 * Change reads the node when it starts, settles both ends there, and then sets a blend of them at
 * each update. Blink and OrbitTurn have classes of their own because they don't blend between two
 * values of a property.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

template <class Value>
struct Property {
    Value (*get)(const Node&);
    void (*set)(Node&, Value);
};

std::uint8_t toChannel(float value) {
    // Clamping comes before the cast, because converting a float outside 0..255 to a byte is
    // undefined. Eases that overshoot and tintBy can both lead there.
    return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.f, 255.f));
}

Vec3 toVec3(Color color) {
    return {color.r, color.g, color.b};
}

constexpr Property<Vec2> kScale{[](const Node& node) { return node.getScaleXY(); },
                                [](Node& node, Vec2 scale) { node.setScaleXY(scale); }};
constexpr Property<float> kRotation{[](const Node& node) { return node.getRotation(); },
                                    [](Node& node, float degrees) { node.setRotation(degrees); }};
constexpr Property<Vec3> kRotation3D{[](const Node& node) { return node.getRotation3D(); },
                                     [](Node& node, Vec3 degrees) { node.setRotation3D(degrees); }};
constexpr Property<Vec2> kSkew{[](const Node& node) { return node.getSkew(); },
                               [](Node& node, Vec2 degrees) { node.setSkew(degrees); }};
constexpr Property<float> kOpacity{[](const Node& node) { return static_cast<float>(node.getOpacity()); },
                                   [](Node& node, float opacity) { node.setOpacity(toChannel(opacity)); }};
// Blended as floats and clamped only when set, so a channel may aim beyond its range: from 200
// with 100 added, it reaches 255 at progress 0.55 and stays there.
constexpr Property<Vec3> kTint{[](const Node& node) { return toVec3(node.getColor()); },
                               [](Node& node, Vec3 tint) {
                                   node.setColor({toChannel(tint.x), toChannel(tint.y), toChannel(tint.z)});
                               }};

/// How the value that an action is given leads to the one it ends on.
enum class Goal { Exactly, Plus, Times, NearestTurn };

float nearestTurn(float from, float degrees) {
    // The remainder lies within -180..180, so the turn takes the shorter way round. From 350 to 10
    // the difference is -340, the remainder 20 and the result 370, not a turn back through 340
    // degrees.
    return from + std::remainder(degrees - from, 360.f);
}

template <class Angles>
Angles nearestTurn(Angles from, Angles degrees) {
    // With float arguments the plain overload above wins over this template, so the call doesn't
    // recurse.
    for (int axis = 0; axis < Angles::length(); ++axis) degrees[axis] = nearestTurn(from[axis], degrees[axis]);
    return degrees;
}

template <class Value>
class Change : public Cloneable<Change<Value>, Tween> {
public:
    Change(float duration, Property<Value> property, Goal goal, Value given)
        : Cloneable<Change, Tween>(duration), property_(property), goal_(goal), given_(given) {}

private:
    void start() override {
        // Read at the start, not when the action is made, so that it follows on from whatever ran
        // before. Because given_ is kept apart from to_, starting again builds on the new value:
        // scaleBy 2 run twice takes a scale of 1 to 2 and then to 4.
        from_ = property_.get(*this->getTarget());
        switch (goal_) {
            case Goal::Exactly: to_ = given_; break;
            case Goal::Plus: to_ = from_ + given_; break;
            case Goal::Times: to_ = from_ * given_; break;
            // Each case is compiled for every Value, so nearestTurn has to accept Vec2 as well,
            // though no Vec2 maker asks for it.
            case Goal::NearestTurn: to_ = nearestTurn(from_, given_); break;
        }
    }

    void update(float progress) override { property_.set(*this->getTarget(), lerp(from_, to_, progress)); }

    Property<Value> property_;
    Goal goal_;
    Value given_;
    Value from_{};
    Value to_{};
};

template <class Value>
Action* change(float duration, Property<Value> property, Goal goal, Value given) {
    return make<Change<Value>>(duration, property, goal, given);
}

class Blink : public Cloneable<Blink, Tween> {
public:
    Blink(float duration, int times) : Cloneable(duration), times_(times) {}

private:
    void start() override { wasVisible_ = getTarget()->isVisible(); }

    void update(float progress) override {
        const bool isOver = progress >= 1 || times_ <= 0;
        // Each blink is hidden for its first half and visible for its second: with 2 blinks, the
        // node is hidden up to progress 0.25 and shown up to 0.5. The end brings back the
        // visibility found at the start, so a hidden node ends hidden.
        getTarget()->setVisible(isOver ? wasVisible_ : std::fmod(progress * static_cast<float>(times_), 1.f) >= 0.5f);
    }

    int times_;
    bool wasVisible_ = true;
};

class OrbitTurn : public Cloneable<OrbitTurn, Tween> {
public:
    OrbitTurn(float duration, const Orbit& path) : Cloneable(duration), path_(path) {}

private:
    void update(float progress) override {
        const float turn = path_.angleZ + path_.deltaAngleZ * progress;
        const float direction = toRadians(path_.angleX + path_.deltaAngleX * progress);
        Node& node = *getTarget();
        // The turn is shared between the x and y axes by direction: 0 degrees puts all of it on y,
        // 90 all of it on x. The angles come from the path alone, not from where the node was,
        // while its own rotation is read afresh and passed on.
        node.setRotation3D({turn * std::sin(direction), turn * std::cos(direction), node.getRotation()});
    }

    Orbit path_;
};

}  // namespace

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float x, float y) {
    return change(duration, kScale, Goal::Exactly, Vec2(x, y));
}

Action* scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action* scaleBy(float duration, float x, float y) {
    return change(duration, kScale, Goal::Times, Vec2(x, y));
}

Action* rotateTo(float duration, float degrees) {
    // Goes at most half a turn, so from 0 a goal of 360 doesn't move at all; rotateBy makes full
    // turns.
    return change(duration, kRotation, Goal::NearestTurn, degrees);
}

Action* rotateBy(float duration, float degrees) {
    return change(duration, kRotation, Goal::Plus, degrees);
}

Action* rotate3DTo(float duration, Vec3 degrees) {
    return change(duration, kRotation3D, Goal::NearestTurn, degrees);
}

Action* rotate3DBy(float duration, Vec3 degrees) {
    return change(duration, kRotation3D, Goal::Plus, degrees);
}

Action* skewTo(float duration, Vec2 degrees) {
    return change(duration, kSkew, Goal::Exactly, degrees);
}

Action* skewBy(float duration, Vec2 degrees) {
    return change(duration, kSkew, Goal::Plus, degrees);
}

Action* orbit(float duration, const Orbit& path) {
    return make<OrbitTurn>(duration, path);
}

Action* fadeTo(float duration, std::uint8_t opacity) {
    return change(duration, kOpacity, Goal::Exactly, static_cast<float>(opacity));
}

Action* fadeIn(float duration) {
    // Fades from the opacity the node has at the start, so one that is already opaque shows no
    // change.
    return fadeTo(duration, kOpaque);
}

Action* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action* tintTo(float duration, Color color) {
    return change(duration, kTint, Goal::Exactly, toVec3(color));
}

Action* tintBy(float duration, int red, int green, int blue) {
    // Amounts may be negative, to darken a channel.
    return change(duration, kTint, Goal::Plus, Vec3(red, green, blue));
}

Action* blink(float duration, int times) {
    return make<Blink>(duration, times);
}

}  // namespace engine::act
