#pragma once

#include "engine/actions/Actions.h"

/// Moves a node to a point along an arc, which it leaves and meets at the same angle.
class ArcMoveTo : public engine::Cloneable<ArcMoveTo, engine::PathMove> {
public:
    /// To which side of the direction of travel the arc bows.
    enum class Side { Right, Left };

    /// The arc's handles lie `height` from the straight line; the node gets three quarters as far.
    static ArcMoveTo* create(float duration, engine::Vec2 target, Side side, int height) {
        return engine::make<ArcMoveTo>(duration, target, side, height);
    }

    ArcMoveTo(float duration, engine::Vec2 target, Side side, int height)
        : Cloneable(duration), destination_(target), side_(side), height_(static_cast<float>(height)) {}

private:
    void begin(engine::Vec2 from) override;
    engine::Vec2 offsetAt(float progress) const override { return curve_.at(progress); }

    engine::Vec2 destination_;
    Side side_;
    float height_;
    engine::act::Bezier curve_;
};
