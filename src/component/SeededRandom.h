#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

/// A small generator that can be carried about with its own seed.
class SeededRandom {
public:
    static std::unique_ptr<SeededRandom> create() { return std::make_unique<SeededRandom>(); }

    void randSeed(std::uint32_t seed) { state_ = seed; }

    /// 0..32767.
    int rand() {
        state_ = state_ * kMultiplier + kIncrement;
        return static_cast<int>(state_ >> 16 & 0x7fff);
    }

    /// Both ends are included, in either order.
    int rand(int a, int b) {
        const std::int64_t low = std::min(a, b);
        return static_cast<int>(low + rand() % (std::max(a, b) - low + 1));
    }

private:
    static constexpr std::uint32_t kMultiplier = 214013;
    static constexpr std::uint32_t kIncrement = 2531011;

    std::uint32_t state_ = 0;
};
