#pragma once

#include <cstdint>

#include "engine/base/Service.h"

namespace engine {

/// A seedable source of numbers that is the same with every compiler and standard library.
class RandomStream {
public:
    static constexpr int kMax = 0x7fffffff;

    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    /// 0..kMax.
    int next();
    /// 0..count-1; 0 when count is not positive.
    int below(int count) { return count > 0 ? next() % count : 0; }
    /// Both ends are included, in either order.
    int between(int a, int b);
    /// 0..1.
    float unit() { return static_cast<float>(static_cast<double>(next()) / kMax); }
    /// -1..1.
    float signedUnit() { return unit() * 2 - 1; }
    float range(float low, float high) { return low + (high - low) * unit(); }

private:
    std::uint64_t state_;
};

/// The two shared streams. They are apart so that changing an effect never changes what happens.
class Random : public Service<Random> {
public:
    /// For draws that decide something.
    static RandomStream& outcomes() { return instance().outcomes_; }
    /// For draws that only change how things look or sound.
    static RandomStream& looks() { return instance().looks_; }

    static void seed(std::uint64_t seed);

private:
    RandomStream outcomes_{0};
    RandomStream looks_{~std::uint64_t{0}};
};

}  // namespace engine
