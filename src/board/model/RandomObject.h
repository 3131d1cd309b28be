#pragma once

#include <algorithm>
#include <cstdint>

/// The board's own generator, seeded by the level, so that a level with a fixed seed deals the same pieces each time.
class RandomObject {
public:
    void randSeed(int seed) { state_ = static_cast<std::uint32_t>(seed); }

    /// 0 to 32767.
    int rand() {
        state_ = state_ * kMultiplier + kIncrement;
        return static_cast<int>(state_ >> 16 & 0x7FFF);
    }

    /// From the lower of the two to the higher, both included.
    int rand(int a, int b) {
        const auto [low, high] = std::minmax(a, b);
        return low + rand() % (high - low + 1);
    }

    /// An element of a list that is not empty.
    template <typename List>
    auto& pick(List& list) {
        return list[static_cast<std::size_t>(rand(0, static_cast<int>(list.size()) - 1))];
    }

private:
    static constexpr std::uint32_t kMultiplier = 214013;
    static constexpr std::uint32_t kIncrement = 2531011;

    std::uint32_t state_ = 0;
};
