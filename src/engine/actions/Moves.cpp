/*
 * Moves nodes along lines, hops and curves. Each class takes the starting position in begin() and
 * then answers offsetAt() with the distance from that start, so places and offsets share one piece
 * of code once asOffset has converted them. The makers at the bottom differ only in the Points
 * kind they pass and in the shape they choose. The given points are left unchanged, so a later
 * begin() from elsewhere works them out afresh.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

/// Whether a path's points are places in the parent's space, or offsets from where the node starts.
enum class Points { Places, Offsets };

Vec2 asOffset(Vec2 point, Points kind, Vec2 from) {
    return kind == Points::Places ? point - from : point;
}

/// A straight move, with any number of hops on the way.
class Jump : public Cloneable<Jump, PathMove> {
public:
    Jump(float duration, Points kind, Vec2 end, float height = 0, int jumps = 0)
        : Cloneable(duration), kind_(kind), end_(end), height_(height), jumps_(jumps) {}

private:
    void begin(Vec2 from) override { travel_ = asOffset(end_, kind_, from); }

    Vec2 offsetAt(float progress) const override {
        // Runs from 0 to 1 within each hop, and 4 * hop * (1 - hop) peaks at 1 halfway. With 2
        // jumps, progress 0.25 gives hop 0.5 and the full height, and progress 0.5 gives 0, back
        // on the line. Without jumps, hop stays 0 and the move is straight.
        const float hop = std::fmod(progress * static_cast<float>(jumps_), 1.f);
        return travel_ * progress + Vec2(0, height_ * 4 * hop * (1 - hop));
    }

    Points kind_;
    Vec2 end_;
    float height_;
    int jumps_;
    Vec2 travel_;
};

class BezierMove : public Cloneable<BezierMove, PathMove> {
public:
    BezierMove(float duration, Points kind, const Bezier& curve) : Cloneable(duration), kind_(kind), given_(curve) {}

private:
    void begin(Vec2 from) override {
        curve_ = {asOffset(given_.control1, kind_, from), asOffset(given_.control2, kind_, from),
                  asOffset(given_.end, kind_, from)};
    }

    Vec2 offsetAt(float progress) const override { return curve_.at(progress); }

    Points kind_;
    Bezier given_;
    Bezier curve_;
};

class SplineMove : public Cloneable<SplineMove, PathMove> {
public:
    SplineMove(float duration, Points kind, std::vector<Vec2> points, float tension)
        : Cloneable(duration), kind_(kind), points_(std::move(points)), tension_(tension) {}

private:
    void begin(Vec2 from) override { from_ = from; }

    Vec2 offsetAt(float progress) const override {
        const float along = progress * static_cast<float>(lastIndex());
        // The upper limit keeps progress 1 on the last piece, at its end: with 4 points, along is
        // 3, piece is 2 and the curve is read at 1. A single point gives piece 0 with no travel,
        // so the node stays on it.
        const int piece = std::clamp(static_cast<int>(along), 0, std::max(0, lastIndex() - 1));
        // A piece of a cardinal spline is the Bezier curve whose handles are a third of the tangents.
        const Vec2 travel = point(piece + 1) - point(piece);
        const Bezier curve{tangent(piece) / 3.f, travel - tangent(piece + 1) / 3.f, travel};
        return asOffset(point(piece), kind_, from_) + curve.at(along - static_cast<float>(piece));
    }

    int lastIndex() const { return static_cast<int>(points_.size()) - 1; }
    // Neighbours beyond either end count as the end point itself. There must be at least one
    // point, which splineTo and splineBy make sure of by returning null for none.
    Vec2 point(int index) const { return points_[std::clamp(index, 0, lastIndex())]; }
    // Tension 1 makes the tangents zero, which gives straight pieces; tension 0 gives half the
    // distance between the two neighbours, a Catmull-Rom spline.
    Vec2 tangent(int index) const { return (point(index + 1) - point(index - 1)) * ((1 - tension_) / 2); }

    Points kind_;
    std::vector<Vec2> points_;
    float tension_;
    Vec2 from_;
};

}  // namespace

Vec2 Bezier::at(float t) const {
    const float rest = 1 - t;
    // The curve starts at the origin, so the term for the start point drops out, and the other
    // three points have to be relative to it.
    return control1 * (3 * rest * rest * t) + control2 * (3 * rest * t * t) + end * (t * t * t);
}

Action* moveTo(float duration, Vec2 position) {
    return make<Jump>(duration, Points::Places, position);
}

Action* moveBy(float duration, Vec2 offset) {
    return make<Jump>(duration, Points::Offsets, offset);
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps) {
    return make<Jump>(duration, Points::Places, position, height, jumps);
}

Action* jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return make<Jump>(duration, Points::Offsets, offset, height, jumps);
}

Action* bezierTo(float duration, const Bezier& curve) {
    return make<BezierMove>(duration, Points::Places, curve);
}

Action* bezierBy(float duration, const Bezier& curve) {
    return make<BezierMove>(duration, Points::Offsets, curve);
}

Action* splineTo(float duration, std::vector<Vec2> points, float tension) {
    return points.empty() ? nullptr : make<SplineMove>(duration, Points::Places, std::move(points), tension);
}

Action* splineBy(float duration, std::vector<Vec2> offsets, float tension) {
    return offsets.empty() ? nullptr : make<SplineMove>(duration, Points::Offsets, std::move(offsets), tension);
}

}  // namespace engine::act
