#pragma once

#include <vector>

namespace cc {

/// What a time line drives. Most are read over the emitter's loop when particles are born; "Var" is the half-width
/// of a random spread. Those marked are read over each particle's life.
// clang-format off
enum class TimeLineType : int {
    Count = 0, Life, LifeVar, Angle, AngleVar, GravityX, GravityY, Speed, SpeedVar,
    SpeedPercent = 9,  ///< Over life.
    AreaWidth = 10, AreaHeight,
    RadialAccel = 12, RadialAccelVar, TangentialAccel, TangentialAccelVar, RadialPercent, TangentialPercent,
    StartRadius = 18, StartRadiusVar, EndRadius, EndRadiusVar, RotatePerSecond, RotatePerSecondVar,
    StartSize = 24, StartSizeVar, EndSize, EndSizeVar,
    SizePercent = 28,  ///< Over life.
    StartWidth = 29, StartWidthVar, EndWidth, EndWidthVar,
    WidthPercent = 33,  ///< Over life.
    StartHeight = 34, StartHeightVar, EndHeight, EndHeightVar,
    HeightPercent = 38,  ///< Over life.
    StartSpin = 39, StartSpinVar, EndSpin, EndSpinVar,
    StartColour = 43, StartColourVar = 47, EndColour = 51, EndColourVar = 55,  // Four each: red, green, blue, alpha.
    BaseRotation = 59, BaseRotationVar,
    Alpha = 61,  ///< Over life.
    FanSpread = 62, FanJitter,
    DirectionChange = 64,  ///< Over life; degrees a tick.
    BurstInterval = 65,
};
// clang-format on

constexpr int kTimeLineTypeCount = 66;

/// The type `steps` further on: a value's spread is 1 on, and the end of a start 2.
constexpr TimeLineType operator+(TimeLineType type, int steps) {
    return TimeLineType{static_cast<int>(type) + steps};
}

/// A curve of straight pieces over 0..100 percent.
struct TimeLine {
    struct Point {
        float percent = 0;
        float value = 0;
    };

    /// In order of percent. A line without points is one that the emitter does not have.
    std::vector<Point> points;
    /// The editor's own notes on the line.
    float value1 = 0;
    float value2 = 0;

    bool exists() const { return !points.empty(); }

    /// The value `time` seconds into a span of `duration`. It is 0 for a line that does not exist, level before the
    /// first point, and goes on along the last piece after the last.
    float getTimeLineValue(float time, float duration) const;
};

}  // namespace cc
