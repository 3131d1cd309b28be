#include "board/sim/PlainServices.h"

PlainServices::PlainServices(std::int64_t seed)
    : seed_(seed), outcomes_(static_cast<std::uint64_t>(seed)), looks_(~static_cast<std::uint64_t>(seed)) {}

int PlainServices::Stream::rand() {
    // The top 31 bits of SplitMix64, as in engine::RandomStream, which the board may not include.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<int>((bits ^ (bits >> 31)) >> 33);
}
