#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"

/// The ready-made actions. Durations are seconds.
///
///     node->runAction(act::sequence({act::ease(Ease::BackOut, act::scaleTo(0.2f, 1)), act::call(done)}));
///
/// A "to" action starts from whatever the node has when the action is reached.
namespace engine::act {

// Made of other actions. Null parts are left out; a wrapper around null is null.

/// If a callback stops the sequence, the instants that follow it at the same moment still fire.
Action* sequence(const std::vector<Action*>& steps);
/// All at once; lasts as long as the longest.
Action* spawn(const std::vector<Action*>& parts);
Action* repeat(Action* action, unsigned times);
Action* repeatForever(Action* action);
/// `parameter`: see `applyEase`.
Action* ease(Ease ease, Action* action, std::optional<float> parameter = {});

// Instants.

Action* call(std::function<void()> function);
Action* callWithNode(std::function<void(Node&)> function);
Action* show();
Action* hide();
Action* place(Vec2 position);
Action* removeSelf();

// Time.

Action* delay(float duration);
/// `function` after `duration`.
Action* after(float duration, std::function<void()> function);
/// Hands `function` the progress, 0..1, on every step.
Action* tween(float duration, std::function<void(float)> function);

// Moves. Those that run at the same time add up.

struct Bezier {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;

    /// The point at `t` of the curve that starts at (0, 0).
    Vec2 at(float t) const;
};

Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);
Action* jumpBy(float duration, Vec2 offset, float height, int jumps);
Action* bezierTo(float duration, const Bezier& curve);
Action* bezierBy(float duration, const Bezier& curve);

/// The tension that makes a cardinal spline a Catmull-Rom one. At 1 its pieces are straight.
constexpr float kCatmullRomTension = 0;
/// Through all the points, starting at the first. Null if there is none.
Action* splineTo(float duration, std::vector<Vec2> points, float tension = kCatmullRomTension);
Action* splineBy(float duration, std::vector<Vec2> offsets, float tension = kCatmullRomTension);

// Shape.

Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float x, float y);
Action* scaleBy(float duration, float factor);
Action* scaleBy(float duration, float x, float y);
/// The shorter way round.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);
Action* rotate3DTo(float duration, Vec3 degrees);
Action* rotate3DBy(float duration, Vec3 degrees);
Action* skewTo(float duration, Vec2 degrees);
Action* skewBy(float duration, Vec2 degrees);

/// The path of an eye that circles the node: how far round it (`angleZ`) it is, and in which direction
/// (`angleX`; 0 is sideways, 90 upwards). There is no perspective, so its distance plays no part.
struct Orbit {
    float angleZ = 0;
    float deltaAngleZ = 0;
    float angleX = 0;
    float deltaAngleX = 0;
};
Action* orbit(float duration, const Orbit& path);

// Look.

Action* fadeTo(float duration, std::uint8_t opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color color);
Action* tintBy(float duration, int red, int green, int blue);
/// Ends with the node as visible as it was.
Action* blink(float duration, int times);

}  // namespace engine::act
