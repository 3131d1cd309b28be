/*
 * Works out, as the move begins, the cubic curve that takes the node from its start to the target,
 * in offsets from the start.
 */
#include "component/actions/ArcMoveTo.h"

#include <cmath>
#include <numbers>

using engine::Vec2;

void ArcMoveTo::begin(Vec2 from) {
    const Vec2 chord = destination_ - from;
    const float heading = std::atan2(chord.y, chord.x);
    const Vec2 ahead{std::cos(heading), std::sin(heading)};
    const Vec2 left{-ahead.y, ahead.x};

    // For a chord of 200 and a height of 50 the slant is about 36.9 degrees and the inset 37.5, so
    // the handles lie 37.5 and 162.5 along the chord.
    const double slant = std::numbers::pi / 2 - 2.0 * std::atan2(height_, engine::length(chord) / 2);
    const Vec2 inset = ahead * (height_ * static_cast<float>(std::tan(slant)));
    const Vec2 bow = left * (side_ == Side::Left ? height_ : -height_);
    curve_ = {inset + bow, chord - inset + bow, chord};
}
