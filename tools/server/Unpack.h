#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A body that a client sent compressed, with "Content-Encoding: gzip" or "deflate", unpacked with a limit on what
/// it becomes: a small body may stand for a huge one.
namespace server {

enum class Unpacked { Whole, TooLarge, Damaged };

/// Takes a gzip or a zlib stream; `unpacked` holds no more than `limit` bytes, whatever the outcome.
Unpacked unpack(std::string_view packed, std::size_t limit, std::string& unpacked);

}  // namespace server
