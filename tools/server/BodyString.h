#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <memory>
#include <new>
#include <string>

namespace server {

/// Gives each large block a mapping of its own, which goes back to the system as soon as it is freed, and the rest
/// to the heap. For the bodies of requests and answers, whose number and lives clients decide: hundreds may come at
/// once, one that comes in chunks grows through blocks of every size on its way, and an answer lives until its client
/// has read it, or for its whole deadline where it reads nothing. In the heap, the blocks that they leave would be kept
/// for reuse, and those that live long would hold the heap up around the short-lived ones, so that a load of them
/// could hold far more than the budget. What the workers make for a call and free at its end, few at a time, stays in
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

/// The body of a request or of an answer.
using BodyString = std::basic_string<char, std::char_traits<char>, MappedLargeBlocks<char>>;

}  // namespace server
