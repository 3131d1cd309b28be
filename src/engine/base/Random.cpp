#include "engine/base/Random.h"

#include <algorithm>

namespace engine {

int RandomStream::next() {
    // SplitMix64, of which we keep the top 31 bits.
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    // Shifting by 33 leaves 31 bits, so the result is never negative, nor is a remainder taken
    // from it.
    return static_cast<int>((mixed ^ (mixed >> 31)) >> 33);
}

int RandomStream::between(int a, int b) {
    const std::int64_t low = std::min(a, b);
    // In 64 bits, as a wide range can overflow an int. For (5, 2), low is 2 and count 4.
    const std::int64_t count = std::max(a, b) - low + 1;
    return static_cast<int>(low + next() % count);
}

void Random::seed(std::uint64_t seed) {
    outcomes() = RandomStream(seed);
    looks() = RandomStream(~seed);
}

}  // namespace engine
