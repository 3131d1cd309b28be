/*
 * Rounds every request up to whole pages, and works the length out again from the same byte count
 * when the block comes back, so callers must give the count they took with. Taking tries the shelf
 * before mapping, and giving unmaps only what the shelf refuses. The shelf's lock covers its list
 * and total, never a system call on a block.
 */
#include "server/MappedBlocks.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace server::mappedBlocks {
namespace {

struct Block {
    void* start;
    std::size_t length;
};

std::size_t pageRounded(std::size_t bytes) {
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // With pages of 4096 bytes, 4096 stays 4096 and 4097 becomes 8192.
    return (bytes + page - 1) / page * page;
}

class Shelf {
public:
    void* take(std::size_t length) {
        const std::lock_guard lock(mutex_);
        // Only an equal length will do: a longer block would later be shelved or unmapped by the
        // shorter length, losing its tail.
        const auto found = std::ranges::find(blocks_, length, &Block::length);
        if (found == blocks_.end()) return nullptr;
        void* block = found->start;
        held_ -= length;
        blocks_.erase(found);
        return block;
    }
    /// False where the shelf has no room for it.
    bool put(void* block, std::size_t length) {
        const std::lock_guard lock(mutex_);
        if (held_ + length > kShelfCapacity) return false;
        blocks_.push_back({block, length});
        held_ += length;
        return true;
    }
    std::vector<Block> takeAll() {
        const std::lock_guard lock(mutex_);
        held_ = 0;
        // Emptied under the lock, so no other thread can take a block that the caller is about to
        // unmap.
        return std::exchange(blocks_, {});
    }
    std::size_t held() const {
        const std::lock_guard lock(mutex_);
        return held_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Block> blocks_;
    std::size_t held_ = 0;
};

Shelf& shelf() {
    static Shelf instance;
    return instance;
}

}  // namespace

void* take(std::size_t bytes) {
    const std::size_t length = pageRounded(bytes);
    // A shelved block still holds its old bytes; only a fresh mapping is zeroed.
    if (void* shelved = shelf().take(length)) return shelved;
    void* block = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : block;
}

void give(void* block, std::size_t bytes) {
    const std::size_t length = pageRounded(bytes);
    if (!shelf().put(block, length)) ::munmap(block, length);
}

void clearShelf() {
    for (const Block& block : shelf().takeAll()) ::munmap(block.start, block.length);
}

std::size_t shelved() {
    return shelf().held();
}

}  // namespace server::mappedBlocks
