#pragma once

#include <cstddef>
#include <utility>

/// One of the game's two streams of random numbers, as the board sees it. See `BoardServices`.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// 0 to 2^31 - 1.
    virtual int rand() = 0;

    /// 0 to `count` - 1.
    int below(int count) { return rand() % count; }

    /// An element of a list that is not empty.
    template <typename List>
    auto& pick(List& list) {
        return list[static_cast<std::size_t>(rand()) % list.size()];
    }
};

/// Shuffles a list the same way with every standard library, which `std::shuffle` does not.
/// `draw` returns a number that is not negative: a standard engine will do.
template <typename List, typename Draw>
void portableShuffle(List& list, Draw&& draw) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        std::swap(list[i], list[static_cast<std::size_t>(draw()) % (i + 1)]);
    }
}
