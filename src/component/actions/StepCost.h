#pragma once

#include <cstdint>
#include <span>

#include "component/actions/ActionData.h"

namespace cc {

/// Steps that take no time run as soon as they are reached, and a repeat of such steps runs all its rounds in the
/// same tick, so repeats nested in each other multiply what one tick does. Neither the compiler nor the game takes
/// an action that would run more than this many of them in one tick; real ones run a handful.
constexpr std::uint64_t kMostInstantStepsInOneTick = 1000;

/// How long a step lasts, and at most how many steps that take no time it runs in one tick. The content compiler
/// works it out from the source, and the game from the file, by the same rules.
struct StepCost {
    double seconds = 0;
    std::uint64_t instantSteps = 0;

    /// A step that is not made of others.
    static StepCost leaf(ActionType type, double seconds);
    static StepCost inSequence(std::span<const StepCost> steps);
    static StepCost together(std::span<const StepCost> steps);
    StepCost repeated(unsigned times) const;
    StepCost repeatedForever() const;

    bool isTooBusy() const { return instantSteps > kMostInstantStepsInOneTick; }
};

}  // namespace cc
