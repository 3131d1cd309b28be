#include "server/Unpack.h"

#include <zlib.h>

#include <algorithm>

namespace server {
namespace {

/// The widest window, and the flag that has zlib tell a gzip header from a zlib one by itself.
constexpr int kAnyHeaderWindow = 15 + 32;
constexpr std::size_t kStepSize = 64 * 1024;
/// The first two bytes of every gzip member.
constexpr std::string_view kGzipMagic = "\x1f\x8b";

/// The inflater, ended however the unpacking ends.
class Inflater {
public:
    Inflater() { isReady_ = inflateInit2(&stream_, kAnyHeaderWindow) == Z_OK; }
    ~Inflater() {
        if (isReady_) inflateEnd(&stream_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool isReady() const { return isReady_; }
    z_stream& stream() { return stream_; }

private:
    z_stream stream_{};
    bool isReady_ = false;
};

/// Unpacks one stream from where the inflater stands, until its end, until it is damaged, or until `unpacked` is one
/// byte past the limit, which tells a body that fits exactly from one that is too large. Gives zlib's last result.
int unpackStream(z_stream& stream, std::size_t limit, std::string& unpacked) {
    int result = Z_OK;
    while (result == Z_OK && unpacked.size() <= limit) {
        const std::size_t start = unpacked.size();
        const std::size_t step = std::min(kStepSize, limit + 1 - start);
        unpacked.resize(start + step);
        stream.next_out = reinterpret_cast<Bytef*>(unpacked.data() + start);
        stream.avail_out = static_cast<uInt>(step);
        result = inflate(&stream, Z_NO_FLUSH);
        unpacked.resize(start + step - stream.avail_out);
    }
    return result;
}

std::string_view rest(const z_stream& stream) {
    return {reinterpret_cast<const char*>(stream.next_in), stream.avail_in};
}

}  // namespace

Unpacked unpack(std::string_view packed, std::size_t limit, std::string& unpacked) {
    unpacked.clear();
    Inflater inflater;
    if (!inflater.isReady()) return Unpacked::Damaged;
    z_stream& stream = inflater.stream();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());

    const bool isGzip = packed.starts_with(kGzipMagic);
    for (;;) {
        const int result = unpackStream(stream, limit, unpacked);
        if (unpacked.size() > limit) {
            unpacked.resize(limit);
            return Unpacked::TooLarge;
        }
        if (result != Z_STREAM_END) return Unpacked::Damaged;
        if (rest(stream).empty()) return Unpacked::Whole;
        // Only gzip has members; whatever else follows the end is no part of the body.
        if (!isGzip || !rest(stream).starts_with(kGzipMagic) || inflateReset(&stream) != Z_OK) return Unpacked::Damaged;
    }
}

}  // namespace server
