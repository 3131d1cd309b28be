#pragma once

#include <cstdint>

namespace cc {

/// The numbers by which one batch of new particles is spread: a small generator of 16 bits with a seed of its own,
/// whose draws lie on a grid of 1/16384 in [-1, 1). Each batch seeds its own from one draw of the looks stream, so the
/// same seed still gives the same effect.
class SpreadDraws {
public:
    /// The steps of the grid in one unit.
    static constexpr int kStepsPerUnit = 1 << 14;

    explicit SpreadDraws(std::uint16_t seed) : state_(seed) {}

    /// The next draw, in [-1, 1).
    float next();

private:
    std::uint16_t state_;
};

}  // namespace cc
