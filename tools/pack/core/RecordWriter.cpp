/*
 * Builds a binary record by appending fields to a string, with calls that can be chained. The
 * integers go through `bigEndian`, which checks the range before it writes a byte, and the other
 * numbers and the lengths are built on those. The location set by `at` holds until the next call
 * of it and is used for failures alone.
 */
#include "pack/core/RecordWriter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace pack {

template <class Integer>
RecordWriter& RecordWriter::bigEndian(std::int64_t value) {
    using Limits = std::numeric_limits<Integer>;
    if (!std::in_range<Integer>(value)) {
        // The plus signs turn the limits into `int`, since 8-bit limits could otherwise be printed
        // as characters.
        where_.fail(
            fmt::format("{} does not fit its field, which holds {} to {}", value, +Limits::min(), +Limits::max()));
    }
    // The highest byte goes first and the cast keeps the low 8 bits of each shift: 258 as 16 bits
    // becomes 01 02, and -1 becomes FF FF.
    for (int byte = sizeof(Integer) - 1; byte >= 0; --byte) bytes_ += static_cast<char>(value >> 8 * byte);
    return *this;
}

RecordWriter& RecordWriter::at(const Location& where) {
    where_ = where;
    return *this;
}

RecordWriter& RecordWriter::int8(std::int64_t value) {
    return bigEndian<std::int8_t>(value);
}

RecordWriter& RecordWriter::uint8(std::int64_t value) {
    return bigEndian<std::uint8_t>(value);
}

RecordWriter& RecordWriter::boolean(bool value) {
    return uint8(value ? 1 : 0);
}

RecordWriter& RecordWriter::int16(std::int64_t value) {
    return bigEndian<std::int16_t>(value);
}

RecordWriter& RecordWriter::uint16(std::int64_t value) {
    return bigEndian<std::uint16_t>(value);
}

RecordWriter& RecordWriter::int32(std::int64_t value) {
    return bigEndian<std::int32_t>(value);
}

RecordWriter& RecordWriter::uint32(std::int64_t value) {
    return bigEndian<std::uint32_t>(value);
}

RecordWriter& RecordWriter::littleInt32(std::int64_t value) {
    int32(value);
    // `int32` has checked the range and appended exactly four bytes, so only those are turned
    // round: 1 becomes 01 00 00 00.
    std::reverse(bytes_.end() - sizeof(std::int32_t), bytes_.end());
    return *this;
}

RecordWriter& RecordWriter::decimal(double value) {
    constexpr int kMostPlaces = 5;
    constexpr double kExactEnough = 1e-6;
    // Below this limit a value can be multiplied by ten once more and still fit 32 bits.
    constexpr double kRoomForAPlace = std::numeric_limits<std::int32_t>::max() / 10;
    int places = 0;
    // Moves the point until the value is whole: 2.5 is written as 1 place and 25, and a third as 5
    // places and 33333.
    while (places < kMostPlaces && std::abs(value - std::round(value)) > kExactEnough &&
           std::abs(value) < kRoomForAPlace) {
        value *= 10;
        ++places;
    }
    return uint8(places).int32(std::llround(value));
}

RecordWriter& RecordWriter::hundredths(double value) {
    return int32(std::llround(value * 100));
}

RecordWriter& RecordWriter::count(std::size_t value) {
    // The field is signed, so a count above 32767 fails.
    return int16(static_cast<std::int64_t>(value));
}

RecordWriter& RecordWriter::string(std::string_view text) {
    // The length is in bytes, not in characters.
    return count(text.size()).raw(text);
}

RecordWriter& RecordWriter::raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
}

}  // namespace pack
