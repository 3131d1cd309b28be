#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

/// A collected piece on its way from the board to its icon: it hops up, swings sideways and then rises into the row.
struct TargetFlight {
    /// Which animations of the skeleton "goal" to play: kind, subtype and variant, as in "6_0_3".
    std::string subject;
    engine::Vec2 from;  ///< In world space, like `to`.
    engine::Vec2 to;
    std::function<void()> onNearing;
    std::function<void()> onLanded;

    /// If the skeleton is missing, both callbacks come at once.
    void start(engine::Node& layer) const;
};
