/*
 * Works out the cost of a tree of steps from the bottom up: leaf prices single steps, and the
 * other functions combine costs already worked out. Counts are upper bounds and saturate.
 */
#include "component/actions/StepCost.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/Action.h"
#include "engine/base/Clock.h"

namespace cc {
namespace {

constexpr std::uint64_t kCountless = std::numeric_limits<std::uint64_t>::max();

// Clamps instead of wrapping round, since a wrapped count could come out small and pass isTooBusy.
std::uint64_t saturatingSum(std::uint64_t a, std::uint64_t b) {
    return a > kCountless - b ? kCountless : a + b;
}

std::uint64_t saturatingProduct(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > kCountless / b ? kCountless : a * b;
}

bool takesNoTime(double seconds) {
    return seconds <= engine::kTimeTolerance;
}

/// A tick ends the round that it began in, may run whole rounds, and begins the next one.
std::uint64_t roundsInOneTick(double roundSeconds) {
    // A round longer than a tick gives 0 + 2 = 2, one of 0.4 ticks gives 2 + 2 = 4. Callers rule
    // out rounds that take no time, which keeps the divisor above zero.
    return static_cast<std::uint64_t>(std::floor(engine::kTickSeconds / roundSeconds)) + 2;
}

}  // namespace

StepCost StepCost::leaf(ActionType type, double seconds) {
    if (!takesTime(type) || takesNoTime(seconds)) return {.seconds = 0, .instantSteps = 1};
    return {.seconds = seconds, .instantSteps = 0};
}

StepCost StepCost::inSequence(std::span<const StepCost> steps) {
    StepCost total;
    for (const StepCost& step : steps) {
        total.seconds += step.seconds;
        total.instantSteps = saturatingSum(total.instantSteps, step.instantSteps);
    }
    return total;
}

StepCost StepCost::together(std::span<const StepCost> steps) {
    StepCost total;
    for (const StepCost& step : steps) {
        // Steps side by side last as long as the longest, but their instant steps may all fall in
        // the same tick, so those add up.
        total.seconds = std::max(total.seconds, step.seconds);
        total.instantSteps = saturatingSum(total.instantSteps, step.instantSteps);
    }
    return total;
}

StepCost StepCost::repeated(unsigned times) const {
    // With 3 instant steps and 100 times, a round without duration counts 300, and one longer than
    // a tick only 3 * 2 = 6.
    const std::uint64_t rounds =
        takesNoTime(seconds) ? times : std::min<std::uint64_t>(times, roundsInOneTick(seconds));
    return {.seconds = seconds * times, .instantSteps = saturatingProduct(instantSteps, rounds)};
}

StepCost StepCost::repeatedForever() const {
    // A round that takes no time runs once a tick.
    const std::uint64_t rounds = takesNoTime(seconds) ? 1 : roundsInOneTick(seconds);
    return {.seconds = engine::kEndless, .instantSteps = saturatingProduct(instantSteps, rounds)};
}

}  // namespace cc
