/*
 * Takes blocks, gives them back and watches the shelf where freed blocks wait to be taken again.
 * The shelf belongs to no object that ends with the test, so it is cleared first, to count from
 * zero, and again at the end.
 */
#include "server/MappedBlocks.h"

#include <gmock/gmock.h>

#include <cstring>
#include <vector>

namespace {

namespace blocks = server::mappedBlocks;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

TEST(ServerMappedBlocks, AFreedBlockIsTakenAgainAsItIsOnlyForItsOwnSizeAndTheShelfHasABound) {
    blocks::clearShelf();
    char* first = static_cast<char*>(blocks::take(kMegabyte));
    ASSERT_NE(first, nullptr);
    std::memset(first, 'x', kMegabyte);
    blocks::give(first, kMegabyte);
    EXPECT_EQ(blocks::shelved(), kMegabyte);

    void* otherSize = blocks::take(2 * kMegabyte);
    EXPECT_NE(otherSize, first);
    char* again = static_cast<char*>(blocks::take(kMegabyte));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again[kMegabyte - 1], 'x') << "the block came back filled afresh";
    EXPECT_EQ(blocks::shelved(), 0);
    blocks::give(otherSize, 2 * kMegabyte);
    blocks::give(again, kMegabyte);

    std::vector<void*> many;
    // Nothing is given back until more than twice the shelf's capacity has been taken, so the
    // gives that follow must meet its bound.
    for (std::size_t held = 0; held <= 2 * blocks::kShelfCapacity; held += kMegabyte) {
        many.push_back(blocks::take(kMegabyte));
    }
    for (void* block : many) blocks::give(block, kMegabyte);
    EXPECT_LE(blocks::shelved(), blocks::kShelfCapacity);
    EXPECT_GE(blocks::shelved(), blocks::kShelfCapacity - 2 * kMegabyte);

    blocks::clearShelf();
    EXPECT_EQ(blocks::shelved(), 0);
}

}  // namespace
