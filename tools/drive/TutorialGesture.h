#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace drive {

/// A drag, or a tap if both points are the same.
struct Gesture {
    engine::Vec2 from;
    engine::Vec2 to;
};

/// What would finish the current step of the tutorial. Nothing if none is running, or while its step takes no touch.
std::optional<Gesture> gestureForTutorial();

}  // namespace drive
