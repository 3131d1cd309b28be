#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace cc {

/// Large enough to cover any screen, wherever its owner has been moved.
constexpr engine::Size kWholeScreen{10000, 10000};

/// Lays a colour under everything in `owner`, centred on a point of it. Null for a colour of all zeros.
engine::Node* addBackdrop(engine::Node& owner, engine::Rgba colour, engine::Vec2 centre, engine::Size size);

}  // namespace cc
