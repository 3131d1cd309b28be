#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <memory>
#include <new>
#include <string>

namespace server {

/// Gives each large block a mapping of its own, which goes back to the system as soon as it is freed, and the rest
/// to the heap. For request bodies: clients decide how many come at once, hundreds of them, and one that comes in
/// chunks grows through blocks of every size on its way. In the heap, the blocks that they leave would be kept for
/// reuse, and a load of them could hold far more than the budget. What the workers make, few at a time, stays in
/// the heap, which reuses it without the system's work of mapping fresh memory.
template <class T>
class MappedLargeBlocks {
public:
    using value_type = T;
    static constexpr std::size_t kLarge = 256 * 1024;

    MappedLargeBlocks() = default;
    template <class Other>
    explicit MappedLargeBlocks(const MappedLargeBlocks<Other>&) {}

    T* allocate(std::size_t count) {
        if (count * sizeof(T) < kLarge) return std::allocator<T>().allocate(count);
        void* block = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t count) {
        if (count * sizeof(T) < kLarge) return std::allocator<T>().deallocate(block, count);
        munmap(block, count * sizeof(T));
    }

    template <class Other>
    bool operator==(const MappedLargeBlocks<Other>&) const {
        return true;
    }
};

/// A request's body.
using BodyString = std::basic_string<char, std::char_traits<char>, MappedLargeBlocks<char>>;

}  // namespace server
