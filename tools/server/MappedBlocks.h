#pragma once

#include <cstddef>

namespace server {

/// The large blocks of bodies and answers, each a mapping of its own. A block that is freed waits on a shelf of
/// bounded size for a block of its very size to be asked for again, as the next pull of the same save asks, so that a
/// load of them does not have the system map, fill with zeros and unmap memory for each: that work falls on the one
/// worker of large answers, and so on everyone who waits behind it. What the shelf holds is bounded and belongs to no
/// heap, so it holds nothing else up, and it is given back to the system with the heap's free memory once a load is
/// over. Any thread may call.
namespace mappedBlocks {

/// How many bytes of freed blocks the shelf keeps at most.
inline constexpr std::size_t kShelfCapacity = std::size_t{32} << 20;

/// A block of at least `bytes`, from the shelf where it has one of that size; null if the system has no memory for it.
void* take(std::size_t bytes);
/// Frees a block that `take` gave for `bytes`.
void give(void* block, std::size_t bytes);
/// Gives every block on the shelf back to the system.
void clearShelf();
/// What the shelf holds, in bytes.
std::size_t shelved();

}  // namespace mappedBlocks
}  // namespace server
