/*
 * Turns the text of a tile layer into raw 32-bit numbers, with their flag bits still in place. CSV
 * is parsed directly; base64 becomes bytes, which are inflated if a compression is named and then
 * joined four to a number. A decoder that meets bad input gives nothing, and so does the whole.
 */
#include "engine/tmx/TmxTileData.h"

#include <zlib.h>

#include <algorithm>
#include <string>

#include "engine/io/TextValue.h"

namespace engine {
namespace {

using Numbers = std::vector<std::uint32_t>;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::size_t kBytesPerTile = sizeof(std::uint32_t);

// Runs of separators count as one, so line ends and a trailing comma do no harm. An empty field is
// skipped, and shows only in the caller's check of the count.
std::optional<Numbers> decodeCsv(std::string_view text) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    Numbers numbers;
    for (auto start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const auto end = std::min(text.find_first_of(kSeparators, start), text.size());
        const auto number = parseNumber<std::uint32_t>(text.substr(start, end - start));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        start = text.find_first_not_of(kSeparators, end);
    }
    return numbers;
}

// Collects six bits per digit and hands out a byte whenever eight are there: "AQAAAA==" gives 1,
// 0, 0, 0. Bits left over at the end are dropped, as are used ones that shift out at the top.
std::optional<Bytes> decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr int kBitsPerDigit = 6;
    constexpr int kBitsPerByte = 8;

    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : text.substr(0, text.find('='))) {
        if (kBlanks.find(c) != std::string_view::npos) continue;
        const auto digit = kDigits.find(c);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << kBitsPerDigit | static_cast<std::uint32_t>(digit);
        bitCount += kBitsPerDigit;
        if (bitCount >= kBitsPerByte) {
            bitCount -= kBitsPerByte;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

/// Never makes more than `size` bytes, whatever the stream holds.
std::optional<Bytes> inflateExactly(Bytes packed, std::size_t size) {
    constexpr int kDetectZlibOrGzip = 32;
    Bytes bytes(size);
    // The members not named become zero, which makes the library use its own allocator.
    z_stream stream{.next_in = packed.data(),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = bytes.data(),
                    .avail_out = static_cast<uInt>(size)};
    if (inflateInit2(&stream, MAX_WBITS + kDetectZlibOrGzip) != Z_OK) return std::nullopt;
    // Both tests are needed: a stream that is too long doesn't reach its end, and one that is too
    // short leaves room over.
    const bool complete = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return complete ? std::optional(std::move(bytes)) : std::nullopt;
}

// Shifting makes the result independent of the machine's byte order: 5, 0, 0, 0x80 gives
// 0x80000005. The length must be a multiple of four, or the last index would run past the end; the
// caller checks it.
Numbers littleEndianNumbers(const Bytes& bytes) {
    Numbers numbers(bytes.size() / kBytesPerTile);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        numbers[i / kBytesPerTile] |= std::uint32_t{bytes[i]} << (i % kBytesPerTile * 8);
    }
    return numbers;
}

}  // namespace

std::optional<Numbers> decodeTileData(std::string_view text, std::string_view encoding, std::string_view compression,
                                      std::size_t count) {
    if (encoding == "csv") {
        auto numbers = decodeCsv(text);
        return numbers && numbers->size() == count ? numbers : std::nullopt;
    }
    auto bytes = encoding == "base64" ? decodeBase64(text) : std::nullopt;
    if (bytes && !compression.empty()) bytes = inflateExactly(std::move(*bytes), count * kBytesPerTile);
    if (!bytes || bytes->size() != count * kBytesPerTile) return std::nullopt;
    return littleEndianNumbers(*bytes);
}

}  // namespace engine
