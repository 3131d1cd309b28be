#include "server/Unpack.h"

#include <zlib.h>

#include <algorithm>

namespace server {
namespace {

/// The widest window, and the flag that has zlib tell a gzip header from a zlib one by itself.
constexpr int kAnyHeaderWindow = 15 + 32;
constexpr std::size_t kStepSize = 64 * 1024;

}  // namespace

Unpacked unpack(std::string_view packed, std::size_t limit, std::string& unpacked) {
    unpacked.clear();
    z_stream stream{};
    if (inflateInit2(&stream, kAnyHeaderWindow) != Z_OK) return Unpacked::Damaged;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());

    int result = Z_OK;
    // One byte past the limit tells a body that fits exactly from one that is too large.
    while (result == Z_OK && unpacked.size() <= limit) {
        const std::size_t start = unpacked.size();
        const std::size_t step = std::min(kStepSize, limit + 1 - start);
        unpacked.resize(start + step);
        stream.next_out = reinterpret_cast<Bytef*>(unpacked.data() + start);
        stream.avail_out = static_cast<uInt>(step);
        result = inflate(&stream, Z_NO_FLUSH);
        unpacked.resize(start + step - stream.avail_out);
    }
    inflateEnd(&stream);

    if (unpacked.size() > limit) {
        unpacked.resize(limit);
        return Unpacked::TooLarge;
    }
    return result == Z_STREAM_END ? Unpacked::Whole : Unpacked::Damaged;
}

}  // namespace server
