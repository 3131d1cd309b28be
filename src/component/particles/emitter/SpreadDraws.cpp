#include "component/particles/emitter/SpreadDraws.h"

namespace cc {
namespace {

constexpr std::uint32_t kMultiplier = 33797;
constexpr std::uint32_t kIncrement = 1;
/// A draw is read from the low 15 bits of the state: two units' worth of grid steps.
constexpr std::uint32_t kDrawMask = 2 * SpreadDraws::kStepsPerUnit - 1;

}  // namespace

float SpreadDraws::next() {
    // In 32 bits, where the product cannot overflow; keeping the low 16 is the modulus.
    state_ = static_cast<std::uint16_t>(std::uint32_t{state_} * kMultiplier + kIncrement);
    return static_cast<float>(state_ & kDrawMask) / SpreadDraws::kStepsPerUnit - 1;
}

}  // namespace cc
