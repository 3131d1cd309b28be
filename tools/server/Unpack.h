#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// A body that a client sent compressed, with "Content-Encoding: gzip" or "deflate", unpacked with a limit on what
/// it becomes: a small body may stand for a huge one.
namespace server {

enum class Unpacked { Whole, TooLarge, Damaged };

/// Takes a zlib stream, or gzip in one member or several, one after another, as a gzip file may be. The limit is on
/// all of them together. Bytes after the end of the last stream make the body damaged, not a part to be dropped.
/// `unpacked` holds no more than `limit` bytes, whatever the outcome.
Unpacked unpack(std::string_view packed, std::size_t limit, std::string& unpacked);

}  // namespace server
