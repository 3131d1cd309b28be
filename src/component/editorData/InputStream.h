#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

/// Reads the values of a record file one after another. Readers with a J in their name are big-endian.
///
/// It never reads past the last byte. A read that would, a negative length or an impossible count makes the stream
/// fail, and it stays failed: every later read gives zero or nothing. So a loader reads straight through, takes its
/// counts with `ReadCount`, and asks once at the end; `readRecordFile` does the asking.
class InputStream {
public:
    /// Loads a whole file. One that cannot be read gives an empty stream.
    explicit InputStream(const std::string& path);
    /// Reads bytes that the caller keeps alive.
    InputStream(const void* bytes, std::size_t size);
    virtual ~InputStream() = default;
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;

    /// Whether the stream holds any data.
    bool valid() const { return !bytes_.empty(); }
    bool invalid() const { return !valid(); }
    std::size_t size() const { return bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - cursor_; }

    bool failed() const { return failed_; }
    /// For a loader that has read something impossible, such as an unknown kind.
    void fail();

    std::int8_t ReadInt8();
    std::uint8_t ReadUInt8();
    /// True only for the byte 1.
    bool ReadBool();

    /// Little-endian.
    std::int16_t ReadInt16();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();

    std::int16_t ReadJInt16();
    std::uint16_t ReadJUInt16();
    std::int32_t ReadJInt32();
    std::uint32_t ReadJUInt32();
    std::int64_t ReadJInt64();
    /// A byte that counts the decimal places, then an int32.
    float ReadJFloat();
    /// An int32 divided by 100.
    float ReadHundredths();

    /// A big-endian int16 that counts entries of at least `bytesEach` bytes; see `checkCount`.
    std::size_t ReadCount(std::size_t bytesEach = 1);
    /// A count that is safe to loop over and to allocate for. Fails, and gives 0, if it is negative or if that many
    /// entries cannot fit in what is left.
    std::size_t checkCount(std::int64_t count, std::size_t bytesEach = 1);
    /// An index into a table of `size` entries. Fails, and gives 0, if it lies outside.
    std::size_t checkIndex(std::int64_t index, std::size_t size);

    std::string ReadStringUTF8();
    /// A length, a filler byte, a mask byte, and the text under that mask.
    std::string ReadEncryptStringUTF8();

    /// These fill a vector that the caller has sized.
    void ReadInt8Array(std::vector<std::int8_t>& values);
    void ReadUInt8Array(std::vector<std::uint8_t>& values);

    std::vector<std::int16_t> ReadArray1Int16();
    std::vector<std::vector<std::int16_t>> ReadArray2Int16();
    std::vector<std::int32_t> ReadArray1Int32();
    std::vector<std::vector<std::int32_t>> ReadArray2Int32();

    /// A count, then that many entries, each read by `readEntry()`.
    template <class ReadEntry>
    auto ReadList(ReadEntry readEntry, std::size_t bytesEach = 1) {
        std::vector<decltype(readEntry())> entries;
        for (auto left = ReadCount(bytesEach); left > 0 && !failed_; --left) entries.push_back(readEntry());
        return entries;
    }

    /// The next `count` bytes, which live as long as the stream; empty if there are fewer.
    std::string_view ReadBytes(std::size_t count);
    void read(void* destination, std::size_t count);

    void Skip(std::int64_t count);
    /// Starts again from the first byte, and forgets a failure.
    void reset();

private:
    std::string owned_;
    std::string_view bytes_;
    std::size_t cursor_ = 0;
    bool failed_ = false;
};

/// Hands a file to `parse`. If it is missing, empty or malformed, logs that and returns false; the caller then
/// throws away whatever `parse` has gathered.
[[nodiscard]] bool readRecordFile(const std::string& path, const std::function<void(InputStream&)>& parse);

}  // namespace cc
