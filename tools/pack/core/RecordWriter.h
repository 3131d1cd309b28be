#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pack/source/Mistake.h"

namespace pack {

/// Writes what `cc::InputStream` reads. A value that does not fit its field is a mistake at the place last named.
class RecordWriter {
public:
    explicit RecordWriter(Location where = {}) : where_(std::move(where)) {}

    /// Names the source of what is written next.
    RecordWriter& at(const Location& where);

    RecordWriter& int8(std::int64_t value);         ///< ReadInt8
    RecordWriter& uint8(std::int64_t value);        ///< ReadUInt8
    RecordWriter& boolean(bool value);              ///< ReadBool
    RecordWriter& int16(std::int64_t value);        ///< ReadJInt16
    RecordWriter& uint16(std::int64_t value);       ///< ReadJUInt16
    RecordWriter& int32(std::int64_t value);        ///< ReadJInt32
    RecordWriter& uint32(std::int64_t value);       ///< ReadJUInt32
    RecordWriter& littleInt32(std::int64_t value);  ///< ReadInt32
    RecordWriter& decimal(double value);            ///< ReadJFloat
    RecordWriter& hundredths(double value);         ///< ReadHundredths
    RecordWriter& count(std::size_t value);         ///< ReadCount
    RecordWriter& string(std::string_view text);    ///< ReadStringUTF8
    RecordWriter& raw(std::string_view bytes);      ///< ReadBytes

    const std::string& bytes() const { return bytes_; }

private:
    template <class Integer>
    RecordWriter& bigEndian(std::int64_t value);

    Location where_;
    std::string bytes_;
};

}  // namespace pack
