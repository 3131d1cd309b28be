#pragma once

#include <cstdint>
#include <random>

#include "board/model/RandomSource.h"

/// Shuffles with a generator that starts afresh from `seed`: lists of one length always get the same order.
template <typename List>
void shuffleFromSeed(List& list, int seed) {
    portableShuffle(list, std::minstd_rand(static_cast<std::uint32_t>(seed)));
}
