#pragma once

#include <span>

#include "component/actions/ActionValues.h"

namespace cc {

/// The factories of the instant actions that do something when a tree reaches them: open a form, play a sound.
std::span<const LeafFactory> callActionFactories();

}  // namespace cc
